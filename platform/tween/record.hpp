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

enum class LoopType { Restart, Yoyo };
enum class RotateMode { Shortest, Beyond360 };

namespace detail {

enum class Kind : std::uint8_t { Property, Float, Punch, Shake, Path, Call, Sequence };
// Callback kinds; a record keeps one bit per kind that is set.
enum class On : std::uint8_t { Start, Update, StepComplete, Pause, Complete, Waypoint };
inline constexpr std::size_t kPlainCallbacks = 5;  // all but Waypoint
enum class Status : std::uint8_t { Free, Alive, Dead };

// The per-frame state of one tween, in three cache lines: what every pass
// reads, then values and target, then the float setter; fields read only at
// creation, start or by group operations follow. Callbacks and data read only
// at start live in Extras at the same slot index.
struct alignas(64) Record {
  // Line 1: state, timing and liveness.
  std::uint32_t generation = 1;
  Status status = Status::Free;
  Kind kind = Kind::Property;
  Ease ease = Ease::OutQuad;
  LoopType loop_type = LoopType::Restart;
  RotateMode rotate_mode = RotateMode::Shortest;
  std::uint8_t callbacks = 0;  // bit per On value
  bool playing = true;
  bool started = false;   // past its delay: start values captured
  bool listed = false;    // in the pass list or the pending list
  bool finished = false;  // a sequence child that completed in the current loop
  bool unscaled = false;
  bool relative = false;
  bool has_from = false;
  bool snapping = false;
  bool speed_based = false;
  bool aims_at_transform = false;
  int loops = 1;
  int completed_loops = 0;
  int created_frame = 0;
  float duration = 0;
  float overshoot = kDefaultOvershoot;
  double position = 0;  // played time over all loops, delay excluded
  // The life tokens of the target and of the linked owner (held in Extras).
  const LifeToken* target_life = nullptr;
  const LifeToken* link_life = nullptr;

  // Line 2: values and target.
  TweenValue start;  // captured at start
  TweenValue end;    // resolved at start
  const Property* property = nullptr;
  Component* target = nullptr;
  double delay_left = 0;
  float delay = 0;
  int last_waypoint = -1;

  // Line 3.
  FloatSetter setter;  // float kinds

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
