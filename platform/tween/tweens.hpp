#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "tween/key_index.hpp"
#include "tween/path_shape.hpp"
#include "tween/record.hpp"
#include "tween/stable_pool.hpp"
#include "tween/tween.hpp"

namespace engine::tw {

enum class LogBehaviour { ErrorsOnly, Verbose };

// Start-up options. Handles are never recycled and safe mode is always on:
// stale handles are inert and dead targets end their tweens quietly.
struct TweenSettings {
  LogBehaviour log = LogBehaviour::ErrorsOnly;
  std::size_t capacity = 0;  // tweens to make room for up front
};

// The tween runner of one engine: pooled tween records, the tween pass of
// the frame (step 7, after routines) and every group operation. It is the
// engine's module state, made on first use; handles and tw:: reach the
// current engine's runner.
class Tweens {
 public:
  explicit Tweens(Engine& engine, TweenSettings settings = {});
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The current engine's runner; InvalidOperationError when no engine runs.
  static Tweens& current();

  void init(const TweenSettings& settings);
  void set_default_ease(Ease ease) { default_ease_ = ease; }
  Ease default_ease() const { return default_ease_; }
  void reserve(std::size_t tweens);
  // The generator behind shakes; seed it for repeatable shakes.
  Random& random() { return random_; }

  // Creation, for the builders: a new playing top-level tween. A targeted
  // tween whose target is already gone gives a none handle.
  Tween create(detail::Kind kind, float duration);
  Tween create_targeted(detail::Kind kind, const Property& property, const Ref<Component>& target,
                        TweenValue given, float duration);
  detail::Hot* hot_of(Tween tween);
  detail::Record* record_of(Tween tween);
  detail::Extras* extras_of(Tween tween);
  detail::FloatWrite* float_write_of(Tween tween);
  PathShape* path_of(Tween tween);
  void set_id(Tween tween, TweenId id);
  void set_callback(Tween tween, detail::On which, Callback callback);
  void set_waypoint_callback(Tween tween, WaypointCallback callback);
  std::uint64_t intern(std::string_view name);

  // Sequences.
  void append(Tween sequence, Tween child);
  void append_interval(Tween sequence, float seconds);
  void append_callback(Tween sequence, Callback callback);

  // One tween.
  void kill(Tween tween, bool complete);
  void complete(Tween tween);
  void pause(Tween tween);
  void play(Tween tween);
  bool is_active(Tween tween);

  // By target (the target's life token identifies it) and by id; each
  // returns how many tweens it touched.
  int kill_target(const LifeToken* target, bool complete);
  int complete_target(const LifeToken* target);
  int pause_target(const LifeToken* target);
  int play_target(const LifeToken* target);
  std::vector<Tween> with_id(TweenId id);
  int kill_id(TweenId id, bool complete);
  int complete_id(TweenId id);
  int pause_id(TweenId id);
  int play_id(TweenId id);

  // Everything.
  int pause_all(std::vector<Tween>* paused = nullptr);
  int play_all(std::vector<Tween>* played = nullptr);
  int kill_all(bool complete = false);
  std::vector<Tween> paused_tweens();
  std::size_t active_count() const { return alive_count_; }

  // The tween pass; the engine runs it at step 7.
  void update();

 private:
  using Hot = detail::Hot;
  using Record = detail::Record;
  enum class Group { Kill, KillComplete, Complete, Pause, Play };
  struct Links {
    std::int32_t Record::*prev;
    std::int32_t Record::*next;
  };

  static std::size_t at(std::int32_t slot) { return static_cast<std::size_t>(slot); }
  Record& rec(std::int32_t slot) { return records_[at(slot)]; }
  detail::Extras& extras(std::int32_t slot) { return extras_[at(slot)]; }
  // The hot line of a slot in use.
  Hot& hot(std::int32_t slot) { return hot_[at(hot_index_[at(slot)])]; }
  std::int32_t resolve(Tween tween);
  static bool alive(const Hot& hot, std::uint32_t generation) {
    return hot.generation == generation && hot.status == detail::Status::Alive;
  }
  static bool plays_in_pass(const Hot& hot) {
    return hot.status == detail::Status::Alive && hot.playing && !hot.held;
  }
  bool targets_alive(const Hot& hot) {
    return !hot.target_gone && (!hot.linked || rec(hot.slot).link_life->alive);
  }
  Tween handle_of(std::int32_t slot) { return {static_cast<std::uint32_t>(slot), hot(slot).generation}; }

  // Storage and indices.
  std::int32_t acquire();
  std::int32_t acquire_new();
  void free_slot(const Hot& hot);
  void die(std::int32_t slot);
  void die_silently(std::int32_t slot);
  void on_destroyed(const Component& component);
  void link(std::int32_t slot, KeyIndex::Key key, Links links);
  void unlink(std::int32_t slot, KeyIndex::Key key, Links links);
  static KeyIndex::Key target_key(const LifeToken* token);
  static KeyIndex::Key id_key(TweenId id);
  void join_pending();
  void end_pass();
  void compact();
  int apply_group(std::int32_t head, Links links, Group group);
  int apply(std::int32_t slot, Group group);
  template <class Select>
  std::vector<Tween> collect(Select select);

  // Playing.
  [[gnu::always_inline]] inline void prefetch(const Hot& hot);
  // What the usual frame of a float or property tween runs is inlined into
  // the pass.
  [[gnu::always_inline]] inline void advance(Hot& hot, double dt);
  bool start(Hot& hot, bool events);
  void capture(Hot& hot);
  float captured_distance(const Hot& hot);
  [[gnu::always_inline]] inline void seek(Hot& hot, double target, bool events);
  void seek_past_loop_end(Hot& hot, double target, bool events);
  [[gnu::always_inline]] inline void play_to(Hot& hot, double target, bool events);
  enum class LoopEnds { Inside, Resting, Over };  // where a seek stands after the loop ends it passed
  LoopEnds pass_loop_ends(Hot& hot, double target, bool events);
  [[gnu::always_inline]] inline void play_loop(Hot& hot, int loop, double loop_start, double local, bool events);
  void seek_instant(Hot& hot, bool events);
  void finish(Hot& hot, bool events);
  [[gnu::always_inline]] inline void write(Hot& hot, int loop, double local, bool events);
  void write_shaped(Hot& hot, float eased, bool events);
  [[gnu::always_inline]] inline void write_float(const Hot& hot, float eased);
  [[gnu::always_inline]] inline void write_value(const Hot& hot, const TweenValue& value);
  void write_path(Hot& hot, float fraction, bool events);
  void write_at(Hot& hot, double position);
  void play_children(Hot& sequence, int loop, double from, double to, bool events);
  bool enter_child(Hot& hot, bool events);
  void complete_now(Hot& hot);
  static bool backward(const Hot& hot, int loop);

  // Callbacks run copied and guarded; false when the tween died meanwhile.
  // The check for a set callback is inline: most tweens have none.
  bool fire(const Hot& hot, detail::On which) {
    return (hot.callbacks & bit(which)) == 0 || run_callback(hot.slot, which);
  }
  bool fire_waypoint(const Hot& hot, int index) {
    return (hot.callbacks & bit(detail::On::Waypoint)) == 0 || run_waypoint_callback(hot.slot, index);
  }
  static std::uint8_t bit(detail::On which) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(which)); }
  void set_callback_bit(std::int32_t slot, detail::On which, bool on);
  bool run_callback(std::int32_t slot, detail::On which);
  bool run_waypoint_callback(std::int32_t slot, int index);
  template <class Call>
  bool run_guarded(std::int32_t slot, Call call);
  void report_failure(std::int32_t slot);

  Engine& engine_;
  FrameHooks::HookId hook_ = 0;
  std::uint64_t destruction_watch_ = 0;
  TweenSettings settings_;
  Ease default_ease_ = Ease::OutQuad;
  Random random_;

  // Every tween in use in creation order, which is the pass order, and the
  // skipped lines of slots freed since the last compaction; a slot's line is
  // at hot_index_[slot] (-1 while the slot is free). Lines move only when a
  // pass ends, never while a pass or callback runs.
  StablePool<Hot> hot_;
  std::vector<std::int32_t> hot_index_;
  StablePool<Record> records_;
  StablePool<detail::FloatWrite> float_writes_;
  StablePool<detail::Extras> extras_;
  BufferPool<PathShape> paths_;
  BufferPool<std::vector<detail::Child>> children_;
  BufferPool<std::vector<std::int32_t>> scratch_;
  std::vector<std::int32_t> free_;
  std::vector<std::int32_t> pending_;  // joins the pass at its next start
  std::vector<std::int32_t> recheck_;  // paused or put in a sequence: leaves the pass at its end
  std::vector<std::int32_t> dying_;    // died since the last pass: freed when it ends
  std::size_t free_lines_ = 0;         // lines of freed slots awaiting compaction
  std::size_t first_free_line_ = SIZE_MAX;
  KeyIndex by_target_;
  KeyIndex by_id_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  std::unordered_map<std::string, std::uint64_t, NameHash, std::equal_to<>> names_;
  std::uint64_t next_order_ = 1;
  std::size_t alive_count_ = 0;
  int busy_ = 0;  // inside the pass or a callback: slots are freed later
};

}  // namespace engine::tw
