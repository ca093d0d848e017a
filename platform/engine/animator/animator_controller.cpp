/*
 * Reads a controller from JSON, replacing names by hashes and indices, and answers lookups on the
 * result. ControllerReader works in a fixed order, parameters before layers and states before
 * transitions, because later parts refer to earlier ones by name. Duplicates, unknown names and
 * conditions that do not suit their parameter end the read with an error. After a successful read,
 * the stored state and parameter indices can therefore be used directly during playback.
 */
#include "engine/animator/animator_controller.hpp"

#include <algorithm>
#include <typeindex>

#include <fmt/format.h>

#include "engine/animator/name_hash.hpp"
#include "engine/data/json_read.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

using json_read::Json;

struct ParameterTypeName {
  std::string_view name;
  ParameterType type;
};
constexpr ParameterTypeName kParameterTypes[] = {
    {"trigger", ParameterType::Trigger}, {"bool", ParameterType::Bool},
    {"int", ParameterType::Int},         {"float", ParameterType::Float}};

struct ConditionOpName {
  std::string_view name;
  ConditionOp op;
};
constexpr ConditionOpName kConditionOps[] = {
    {"set", ConditionOp::Set},         {"true", ConditionOp::True},          {"false", ConditionOp::False},
    {"equals", ConditionOp::Equals},   {"not_equals", ConditionOp::NotEquals}, {"greater", ConditionOp::Greater},
    {"less", ConditionOp::Less}};

// Works with any table whose entries have a `name`. It returns a copy of the whole matching entry,
// from which callers take the field they need.
template <class Table>
auto lookup(const Table& table, const std::string& name, std::string_view what, std::string_view where) {
  for (const auto& entry : table) {
    if (entry.name == name) return entry;
  }
  json_read::fail(where, fmt::format("unknown {} '{}'", what, name));
}

// Checked while reading, so that Animator::conditions_hold can compare plain doubles without
// looking at the parameter's type.
bool op_fits(ConditionOp op, ParameterType type) {
  switch (type) {
    case ParameterType::Trigger: return op == ConditionOp::Set;
    case ParameterType::Bool: return op == ConditionOp::True || op == ConditionOp::False;
    // Relies on the declaration order of ConditionOp: every operator from Equals on is accepted
    // for ints, including one added there later.
    case ParameterType::Int: return op >= ConditionOp::Equals;
    case ParameterType::Float: return op == ConditionOp::Greater || op == ConditionOp::Less;
  }
  return false;
}

class ControllerReader {
 public:
  ControllerReader(AnimatorController& controller, AssetResolver& resolver, std::string_view name)
      : controller_(controller), resolver_(resolver), name_(name) {}

  void read(const Json& root) {
    const Json& parameters = json_read::array_or_empty(root, "parameters", "");
    for (std::size_t i = 0; i < parameters.size(); ++i) read_parameter(parameters[i], json_read::item_name("", "parameters", i));
    const Json& layers = json_read::required(root, "layers", "");
    if (!layers.is_array() || layers.empty()) json_read::fail("", "'layers' is not a non-empty array");
    for (std::size_t i = 0; i < layers.size(); ++i) read_layer(layers[i], json_read::item_name("", "layers", i));
  }

 private:
  void read_parameter(const Json& item, const std::string& where) {
    AnimatorParameter parameter;
    parameter.name = json_read::string_of(item, "name", where);
    parameter.hash = animator_hash(parameter.name);
    parameter.type = lookup(kParameterTypes, json_read::string_of(item, "type", where), "parameter type", where).type;
    if (parameter.type == ParameterType::Bool) {
      // Defaults of all types are kept as numbers; 1 and 0 match what Animator::set_bool writes. A
      // 'default' given for a trigger is not read.
      parameter.default_value = json_read::bool_or(item, "default", false, where) ? 1 : 0;
    } else if (parameter.type != ParameterType::Trigger) {
      parameter.default_value = json_read::float_or(item, "default", 0, where);
    }
    // Looked up before the push, or the parameter would find itself. The test is on hashes, so two
    // different names with the same hash are refused as well.
    if (controller_.find_parameter(parameter.hash)) json_read::fail(where, "duplicate parameter '" + parameter.name + "'");
    controller_.parameters.push_back(std::move(parameter));
  }

  // Turns a name into a position that playback uses directly. This works because all parameters
  // are in place before the first layer is read; reordering them afterwards would redirect
  // conditions and speed parameters.
  std::size_t parameter_index(const Json& item, const char* key, std::string_view where) const {
    const std::string name = json_read::string_of(item, key, where);
    const auto index = controller_.find_parameter(animator_hash(name));
    if (!index) json_read::fail(where, fmt::format("unknown parameter '{}'", name));
    return *index;
  }

  void read_layer(const Json& item, const std::string& where) {
    AnimatorLayer layer;
    layer.name = json_read::string_or(item, "name", "Base Layer", where);
    const Json& states = json_read::required(item, "states", where);
    if (!states.is_array() || states.empty()) json_read::fail(where, "'states' is not a non-empty array");
    for (std::size_t i = 0; i < states.size(); ++i) {
      layer.states.push_back(read_state(states[i], json_read::item_name(where, "states", i)));
      // find_state returns the first match, so a repeated name yields an earlier index: in Idle,
      // Run, Idle the third state finds 0 instead of 2. The state must already be in the list for
      // this test.
      if (layer.find_state(layer.states.back().hash) != static_cast<int>(i)) {
        json_read::fail(json_read::item_name(where, "states", i), "duplicate state '" + layer.states.back().name + "'");
      }
    }
    const std::string default_name = json_read::string_or(item, "default_state", layer.states.front().name, where);
    const int default_index = state_index(layer, default_name, where);
    layer.default_state = static_cast<std::size_t>(default_index);
    const Json& transitions = json_read::array_or_empty(item, "transitions", where);
    for (std::size_t i = 0; i < transitions.size(); ++i) {
      // The state list is complete by now, so a transition may name any state of its own layer,
      // listed before or after, but none of another layer. Any-state transitions get their own
      // list, which playback tests first.
      AnimatorTransition transition = read_transition(layer, transitions[i], json_read::item_name(where, "transitions", i));
      (transition.from == kAnyState ? layer.any_state_transitions : layer.transitions).push_back(std::move(transition));
    }
    controller_.layers.push_back(std::move(layer));
  }

  static int state_index(const AnimatorLayer& layer, const std::string& name, std::string_view where) {
    const int index = layer.find_state(animator_hash(name));
    if (index < 0) json_read::fail(where, fmt::format("unknown state '{}'", name));
    return index;
  }

  AnimatorState read_state(const Json& item, const std::string& where) {
    AnimatorState state;
    state.name = json_read::string_of(item, "name", where);
    state.hash = animator_hash(state.name);
    state.speed = json_read::float_or(item, "speed", 1, where);
    if (const std::string clip = json_read::string_or(item, "clip", "", where); !clip.empty()) {
      // The cast also gives null for an asset of another type, so 'not found' can mean that the
      // path leads to something other than a clip.
      state.clip = std::dynamic_pointer_cast<AnimationClip>(resolver_.resolve(clip, typeid(AnimationClip)));
      if (!state.clip) json_read::fail(where, fmt::format("clip '{}' not found", clip));
    }
    if (item.contains("speed_parameter")) {
      state.speed_parameter = parameter_index(item, "speed_parameter", where);
      // Playback multiplies 'speed' by this parameter's current value: speed 2 with the parameter
      // at 0.5 plays at 1.
      if (controller_.parameters[*state.speed_parameter].type != ParameterType::Float) {
        json_read::fail(where, "'speed_parameter' is not a float parameter");
      }
    }
    const Json& behaviours = json_read::array_or_empty(item, "behaviours", where);
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
      state.behaviours.push_back(read_behaviour(behaviours[i], json_read::item_name(where, "behaviours", i)));
    }
    return state;
  }

  static BehaviourSpec read_behaviour(const Json& item, const std::string& where) {
    BehaviourSpec described;
    described.type = json_read::string_of(item, "type", where);
    const auto fields = item.find("fields");
    if (fields == item.end()) return described;
    if (!fields->is_object()) json_read::fail(where, "'fields' is not an object");
    for (const auto& [key, value] : fields->items()) {
      if (value.is_boolean()) described.fields.emplace_back(key, value.get<bool>());
      else if (value.is_number_integer()) described.fields.emplace_back(key, value.get<int>());
      else if (value.is_number()) described.fields.emplace_back(key, value.get<float>());
      else if (value.is_string()) described.fields.emplace_back(key, value.get<std::string>());
      else json_read::fail(where, fmt::format("field '{}' is not a bool, number or string", key));
    }
    return described;
  }

  AnimatorTransition read_transition(const AnimatorLayer& layer, const Json& item, const std::string& where) {
    AnimatorTransition transition;
    const std::string from = json_read::string_of(item, "from", where);
    // 'any' is reserved as a source: a state with that name can be the target of a transition, but
    // cannot be named as its start.
    transition.from = from == "any" ? kAnyState : state_index(layer, from, where);
    transition.to = state_index(layer, json_read::string_of(item, "to", where), where);
    // Left out, the exit time stays unset and the conditions alone decide when the transition
    // fires.
    if (item.contains("exit_time")) transition.exit_time = json_read::float_of(item, "exit_time", where);
    // Playback consults this for any-state transitions only. Without it, such a transition skips
    // the state it leads to; with it, a condition that stays true restarts that state at every
    // step.
    transition.can_transition_to_self = json_read::bool_or(item, "can_transition_to_self", false, where);
    // States switch at once, with no blending, so a duration only earns a warning and the read
    // goes on.
    if (const float duration = json_read::float_or(item, "duration", 0, where); duration != 0) {
      log_warning(fmt::format("Animator controller '{}': {}: transition duration {} is treated as 0", name_, where, duration));
    }
    const Json& conditions = json_read::array_or_empty(item, "conditions", where);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const std::string at = json_read::item_name(where, "conditions", i);
      TransitionCondition condition;
      condition.parameter = parameter_index(conditions[i], "parameter", at);
      condition.op = lookup(kConditionOps, json_read::string_of(conditions[i], "op", at), "condition", at).op;
      // Read for every operator but used only by the comparing ones; Set, True and False test the
      // value against zero.
      condition.threshold = json_read::float_or(conditions[i], "value", 0, at);
      if (!op_fits(condition.op, controller_.parameters[condition.parameter].type)) {
        json_read::fail(at, "condition does not fit the parameter's type");
      }
      transition.conditions.push_back(condition);
    }
    return transition;
  }

  AnimatorController& controller_;
  AssetResolver& resolver_;
  std::string_view name_;
};

}  // namespace

int AnimatorLayer::find_state(std::uint32_t hash) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].hash == hash) return static_cast<int>(i);
  }
  // Callers must test for a negative result before using it as an index.
  return -1;
}

std::optional<std::size_t> AnimatorController::find_parameter(std::uint32_t hash) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].hash == hash) return i;
  }
  return std::nullopt;
}

// Compares pointers, not names: a clip shared by several states is listed once, at its first use,
// while two clips of the same name both appear. The pointers are borrowed from the states and last
// only as long as the clips are held.
std::vector<const AnimationClip*> AnimatorController::distinct_clips() const {
  std::vector<const AnimationClip*> clips;
  for (const auto& layer : layers) {
    for (const auto& state : layer.states) {
      if (state.clip && std::find(clips.begin(), clips.end(), state.clip.get()) == clips.end()) {
        clips.push_back(state.clip.get());
      }
    }
  }
  return clips;
}

std::vector<ClipSummary> AnimatorController::clips() const {
  std::vector<ClipSummary> out;
  for (const AnimationClip* clip : distinct_clips()) out.push_back({clip->name(), clip->length});
  return out;
}

std::vector<ClipEventSummary> AnimatorController::clip_events() const {
  std::vector<ClipEventSummary> out;
  for (const AnimationClip* clip : distinct_clips()) {
    // Events follow the clips' order of first use and, within a parsed clip, ascending time.
    for (const auto& event : clip->events) out.push_back({clip->name(), event.time, event.method});
  }
  return out;
}

std::vector<std::string> AnimatorController::state_names(std::size_t layer) const {
  std::vector<std::string> names;
  // A layer index out of range gives an empty list, not an error.
  if (layer < layers.size()) {
    for (const auto& state : layers[layer].states) names.push_back(state.name);
  }
  return names;
}

std::shared_ptr<AnimatorController> AnimatorController::parse(std::string_view json, AssetResolver& resolver,
                                                              std::string_view name) {
  auto controller = std::make_shared<AnimatorController>();
  // `name` serves only the reader's warnings. If the read throws, the half-filled controller is
  // released and the caller gets none.
  ControllerReader(*controller, resolver, name).read(json_read::parse_object(json));
  return controller;
}

}  // namespace engine
