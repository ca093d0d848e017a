#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animator/animation_clip.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/data/asset.hpp"

namespace engine {

enum class ParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  std::uint32_t hash = 0;
  ParameterType type = ParameterType::Float;
  double default_value = 0;  // bools and triggers 0 / 1
};

enum class ConditionOp { Set, True, False, Equals, NotEquals, Greater, Less };

struct TransitionCondition {
  std::size_t parameter = 0;  // index in the controller's parameters
  ConditionOp op = ConditionOp::Set;
  double threshold = 0;
};

inline constexpr int kAnyState = -1;

struct AnimatorTransition {
  int from = kAnyState;  // state index, or kAnyState
  int to = 0;
  std::vector<TransitionCondition> conditions;
  std::optional<float> exit_time;  // normalized
  bool can_transition_to_self = false;  // any-state transitions only
};

// A state behaviour as authored: its registered type name and field values.
struct BehaviourSpec {
  std::string type;
  std::vector<std::pair<std::string, MethodArg>> fields;
};

struct AnimatorState {
  std::string name;
  std::uint32_t hash = 0;
  std::shared_ptr<AnimationClip> clip;  // none plays nothing
  float speed = 1;
  std::optional<std::size_t> speed_parameter;  // a float parameter multiplying the speed
  std::vector<BehaviourSpec> behaviours;
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  std::size_t default_state = 0;
  std::vector<AnimatorTransition> any_state_transitions;  // authored order
  std::vector<AnimatorTransition> transitions;            // authored order, any source state
  int find_state(std::uint32_t hash) const;                 // -1 when none
};

struct ClipSummary {
  std::string name;
  float length = 0;
};

struct ClipEventSummary {
  std::string clip;
  float time = 0;
  std::string method;
};

// A state-machine controller: parameters with defaults and layers of states
// and transitions. Shared by every animator that uses it.
class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  std::optional<std::size_t> find_parameter(std::uint32_t hash) const;

  // Inspection: each distinct clip once, in state order; every clip event.
  std::vector<ClipSummary> clips() const;
  std::vector<ClipEventSummary> clip_events() const;
  std::vector<std::string> state_names(std::size_t layer = 0) const;
  std::vector<const AnimationClip*> distinct_clips() const;

  // From its JSON; throws json_read::ReadError naming the item. Clips resolve
  // through the resolver; `name` prefixes load warnings.
  static std::shared_ptr<AnimatorController> parse(std::string_view json, AssetResolver& resolver,
                                                   std::string_view name);
};

}  // namespace engine
