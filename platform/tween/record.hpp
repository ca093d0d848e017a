#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/life_token.hpp"
#include "engine/core/transform.hpp"
#include "tween/callbacks.hpp"
#include "tween/ease.hpp"
#include "tween/property.hpp"
#include "tween/shake.hpp"
#include "tween/tween_id.hpp"
#include "tween/tween_value.hpp"

namespace engine::tw {

enum class LoopType : std::uint8_t { Restart, Yoyo };
enum class RotateMode { Shortest, Beyond360 };

namespace detail {

enum class Kind : std::uint8_t { Property, Float, Punch, Shake, Path, Call, Sequence };
// Callback kinds; a record keeps one bit per kind that is set.
enum class On : std::uint8_t { Start, Update, StepComplete, Pause, Complete, Waypoint };
inline constexpr std::size_t kPlainCallbacks = 5;  // all but Waypoint
enum class Status : std::uint8_t { Free, Alive, Dead };

// What every pass reads of a tween, one cache line in pass order: the pass
// list itself. Every tween in use has exactly one, from creation until its
// slot is freed; the rest of its state is in the cold Record, Write and
// Extras at its slot index.
struct alignas(64) Hot {
  std::int32_t slot = -1;
  std::uint32_t generation = 1;
  // Before the start: the delay left; after it: the played time over all
  // loops, delay excluded.
  double clock = 0;
  float duration = 0;
  float overshoot = kDefaultOvershoot;
  int loops = 1;
  int completed_loops = 0;
  int created_frame = 0;
  Status status = Status::Free;
  Kind kind = Kind::Property;
  Ease ease = Ease::OutQuad;
  LoopType loop_type = LoopType::Restart;
  std::uint8_t callbacks = 0;  // bit per On value
  bool playing = true;
  bool started = false;  // past its delay: start values captured
  bool held = true;      // not in the pass: just made or replayed, paused, or a sequence child
  bool unscaled = false;
  bool snapping = false;
  bool linked = false;  // has a linked owner, whose token is in the Record
  bool target_gone = false;  // its target was destroyed (the runner is told at once)
  Component* target = nullptr;  // its life token is held in Extras

  double position() const { return started ? clock : 0.0; }
};
static_assert(sizeof(Hot) == 64);

// What a float tween's write needs beside its hot line, in one cache line:
// the setter and the two ends (float tweens keep their ends here, not in the
// Record). The ends sit in the setter's tail padding.
struct alignas(64) FloatWrite {
  [[no_unique_address]] FloatSetter setter;
  float start = 0;
  float end = 0;
};
static_assert(sizeof(FloatWrite) == 64);

// The cold state of a tween: what a property write needs first, then what is
// read only at creation, start, completion or by group operations.
struct alignas(64) Record {
  TweenValue start;  // captured at start
  TweenValue end;    // resolved at start
  const Property* property = nullptr;
  const LifeToken* link_life = nullptr;  // of the linked owner (held in Extras)

  // The slot's next generation while it is free (Hot holds it in use).
  std::uint32_t generation = 1;
  RotateMode rotate_mode = RotateMode::Shortest;
  bool listed = false;    // in the pass or joining it
  bool finished = false;  // a sequence child that completed in the current loop
  bool relative = false;
  bool has_from = false;
  bool speed_based = false;
  bool aims_at_transform = false;
  float delay = 0;
  int last_waypoint = -1;
  std::uint64_t order = 0;  // creation order
  std::int32_t parent = -1;  // owning sequence
  std::int32_t buffer = -1;  // path shape or sequence children
  int child_loop = -1;  // the loop a sequence's child flags belong to
  TweenId id;
  std::int32_t target_prev = -1, target_next = -1;
  std::int32_t id_prev = -1, id_next = -1;
};

struct Extras {
  LifeTokenPtr target_token;
  LifeTokenPtr link_token;
  std::array<Callback, kPlainCallbacks> callbacks;  // by On value
  WaypointCallback on_waypoint;
  FloatGetter getter;
  TweenValue from;   // explicit start value
  TweenValue given;  // end value, offset or punch as given to the builder
  ShakeOptions shake_options;
  Shake shake;
  int vibrato = 10;
  float elasticity = 1;
  Ref<Transform> aim;  // rotation toward another transform
  void clear() { *this = Extras{}; }
};

// A sequence's timeline entry.
struct Child {
  std::int32_t slot = -1;
  double start = 0;
  double length = 0;
  bool entered = false;  // reached in the current forward loop
};

}  // namespace detail
}  // namespace engine::tw
