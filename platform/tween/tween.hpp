#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/ref.hpp"
#include "tween/callbacks.hpp"
#include "tween/ease.hpp"
#include "tween/record.hpp"
#include "tween/tween_id.hpp"
#include "tween/tween_value.hpp"

namespace engine::tw {

// Handle of a tween: slot index and generation, copyable, comparable and
// hashable. Once the tween has completed or been killed (or its slot holds a
// newer tween) every operation is a no-op and is_active() is false. A
// default handle is "none". Options chain: tw::move(t, p, 1).ease(...).
// Operations reach the current tween runner (Tweens::current()).
class Tween {
 public:
  static constexpr std::uint32_t kNoIndex = std::numeric_limits<std::uint32_t>::max();

  Tween() = default;
  Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

  std::uint32_t index() const { return index_; }
  std::uint32_t generation() const { return generation_; }
  bool is_none() const { return index_ == kNoIndex; }
  bool operator==(const Tween&) const = default;

  // Options. Those that shape start values (from, relative, speed based)
  // count only before the tween starts.
  Tween& ease(Ease ease, float overshoot = kDefaultOvershoot);
  // -1 loops forever.
  Tween& loops(int count, LoopType type = LoopType::Restart);
  Tween& delay(float seconds);
  // The duration given to the builder is a speed in units (or degrees) per second.
  Tween& speed_based(bool on = true);
  // The end value is an offset from the start value.
  Tween& relative(bool on = true);
  Tween& from(TweenValue start);
  // Rounds every written component to a whole number.
  Tween& snapping(bool on = true);
  Tween& ignore_time_scale(bool on = true);
  Tween& id(TweenId id);
  // Dies silently with the owner, in addition to its target.
  template <class T>
  Tween& link(const Ref<T>& owner) {
    return link_token(owner.token());
  }

  // Callbacks; setting one replaces the previous one of its kind.
  Tween& on_start(Callback callback);
  Tween& on_update(Callback callback);
  Tween& on_step_complete(Callback callback);
  Tween& on_waypoint(WaypointCallback callback);
  Tween& on_pause(Callback callback);
  Tween& on_complete(Callback callback);

  // Control.
  void kill(bool complete = false) const;
  void complete() const;
  void pause() const;
  void play() const;
  bool is_active() const;
  bool is_playing() const;
  // Played seconds over all loops (delay excluded), and one loop's duration.
  float elapsed() const;
  float duration() const;

 private:
  Tween& link_token(const LifeTokenPtr& token);

  std::uint32_t index_ = kNoIndex;
  std::uint32_t generation_ = 0;
};

// A timeline of tweens played one after another. Children belong to the
// sequence: by-target and by-id operations and their own handles' controls
// leave them alone; they die with it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Tween tween) : Tween(tween) {}
  // Only tweens not yet started, before the sequence starts.
  Sequence& append(Tween child);
  Sequence& append_interval(float seconds);
  Sequence& append_callback(Callback callback);
};

}  // namespace engine::tw

template <>
struct std::hash<engine::tw::Tween> {
  std::size_t operator()(const engine::tw::Tween& tween) const noexcept {
    return std::hash<std::uint64_t>()((std::uint64_t{tween.generation()} << 32) | tween.index());
  }
};
