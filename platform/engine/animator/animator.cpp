/*
 * Runs a controller's state machines for one object. A step moves each layer's state forward,
 * queues the clip events it passed, takes at most one transition per layer and applies the current
 * state's clip. The working data comes from bind, which builds it on first use and again when the
 * controller changes. Play calls only leave a request for step_layer to pick up. Parameter values
 * are shared by the layers, which step in index order, so an earlier layer can use up a trigger
 * before a later one tests it.
 */
#include "engine/animator/animator.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/animator/animator_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/log/log.hpp"

namespace engine {

void Animator::awake() { object().engine().module_state<AnimatorSystem>().add(*this); }

void Animator::on_destroy() { object().engine().module_state<AnimatorSystem>().remove(*this); }

bool Animator::bind() {
  // An unchanged controller makes this a cheap check. A different one discards the old parameter
  // values, layer states, pending play requests and clip bindings, since their indices refer to
  // the old layout.
  if (bound_ == controller.get()) return bound_ != nullptr;
  bound_ = controller.get();
  values_.clear();
  layers_.clear();
  bindings_.clear();
  if (!bound_) return false;
  for (const auto& parameter : bound_->parameters) values_.push_back(parameter.default_value);
  for (const auto& layer : bound_->layers) {
    LayerState state;
    state.state = static_cast<int>(layer.default_state);
    for (const auto& authored : layer.states) {
      // Each state gets a slot, even an empty one, because notify_behaviours indexes by state.
      // Behaviours the registry cannot create are left out.
      auto& instances = state.behaviours.emplace_back();
      for (const auto& described : authored.behaviours) {
        if (auto behaviour = StateBehaviourRegistry::instance().create(described)) instances.push_back(std::move(behaviour));
      }
    }
    layers_.push_back(std::move(state));
  }
  return true;
}

void Animator::play(std::string_view state, int layer, float normalized_time) {
  if (!request_play(animator_hash(state), layer, normalized_time)) {
    log_warning(fmt::format("Animator {}: state '{}' not found", object().name(), state));
  }
}

void Animator::play(std::uint32_t state_hash, int layer, float normalized_time) {
  if (!request_play(state_hash, layer, normalized_time)) {
    log_warning(fmt::format("Animator {}: state {} not found", object().name(), state_hash));
  }
}

bool Animator::request_play(std::uint32_t state_hash, int layer, float normalized_time) {
  if (!bind()) return false;
  for (std::size_t i = 0; i < bound_->layers.size(); ++i) {
    const bool has_state = bound_->layers[i].find_state(state_hash) >= 0;
    // With a negative layer, layers lacking the state are skipped until one has it. Otherwise
    // every layer but the given one is skipped, and that one must have the state. A new request
    // replaces one not yet applied.
    if (layer < 0 ? !has_state : static_cast<int>(i) != layer) continue;
    if (!has_state) return false;
    layers_[i].request = PlayRequest{state_hash, normalized_time};
    return true;
  }
  return false;
}

std::optional<std::size_t> Animator::parameter(std::uint32_t hash, std::string_view name) const {
  const auto index = bound_ ? bound_->find_parameter(hash) : std::nullopt;
  if (!index) {
    log_warning(name.empty() ? fmt::format("Animator {}: parameter {} not found", object().name(), hash)
                             : fmt::format("Animator {}: parameter '{}' not found", object().name(), name));
  }
  return index;
}

void Animator::set_parameter(std::uint32_t hash, double value) {
  // Binding first lets a value be set before the first step. The value survives, since later bind
  // calls with the same controller return early.
  bind();
  if (const auto index = parameter(hash, {})) values_[*index] = value;
}

double Animator::parameter_value(std::string_view name) const {
  const auto index = parameter(animator_hash(name), name);
  return index && *index < values_.size() ? values_[*index] : 0;
}

void Animator::set_trigger(std::uint32_t hash) { set_parameter(hash, 1); }
void Animator::reset_trigger(std::uint32_t hash) { set_parameter(hash, 0); }
void Animator::set_bool(std::uint32_t hash, bool value) { set_parameter(hash, value ? 1 : 0); }
void Animator::set_integer(std::uint32_t hash, int value) { set_parameter(hash, value); }
void Animator::set_float(std::uint32_t hash, float value) { set_parameter(hash, value); }
bool Animator::get_bool(std::string_view name) const { return parameter_value(name) != 0; }
int Animator::get_integer(std::string_view name) const { return static_cast<int>(parameter_value(name)); }
float Animator::get_float(std::string_view name) const { return static_cast<float>(parameter_value(name)); }

int Animator::layer_count() const { return bound_ ? static_cast<int>(layers_.size()) : 0; }

std::vector<ClipSummary> Animator::clips() const { return controller ? controller->clips() : std::vector<ClipSummary>{}; }

AnimatorStateInfo Animator::current_state_info(int layer) const {
  const_cast<Animator*>(this)->bind();
  if (layer < 0 || layer >= layer_count()) return {};
  return info_of(static_cast<std::size_t>(layer));
}

double Animator::state_speed(const AnimatorState& state) const {
  return state.speed * (state.speed_parameter ? values_[*state.speed_parameter] : 1.0);
}

AnimatorStateInfo Animator::info_of(std::size_t index) const {
  const LayerState& layer = layers_[index];
  const AnimatorState& state = bound_->layers[index].states[static_cast<std::size_t>(layer.state)];
  AnimatorStateInfo info;
  info.name_hash = state.hash;
  const float clip_length = state.clip ? state.clip->length : 0;
  const double speed = std::abs(state_speed(state));
  // Playing time of one pass at the state's speed: a clip of length 2 at speed -4 gives 0.5. At
  // speed 0 a pass never ends, hence infinity. The animator's own `speed` is not included.
  info.length = speed == 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(clip_length / speed);
  // Not wrapped: with clip length 2, a layer time of 5 gives 2.5, two full loops and a half.
  info.normalized_time = clip_length > 0 ? static_cast<float>(layer.time / clip_length) : 0;
  info.loop = state.clip && state.clip->loop;
  return info;
}

void Animator::notify_behaviours(std::size_t index, bool enter) {
  const LayerState& layer = layers_[index];
  const AnimatorStateInfo info = info_of(index);
  for (const auto& behaviour : layer.behaviours[static_cast<std::size_t>(layer.state)]) {
    guarded_call([&] {
      if (enter) behaviour->on_state_enter(*this, info, static_cast<int>(index));
      else behaviour->on_state_exit(*this, info, static_cast<int>(index));
    });
  }
}

void Animator::enter_state(std::size_t index) {
  layers_[index].at_entry = true;
  layers_[index].needs_enter = false;
  notify_behaviours(index, true);
}

void Animator::change_state(std::size_t index, int state, double time) {
  // A state whose enter call never ran gets no exit call. This happens when a play request is
  // applied on the layer's first step: the default state is left without its behaviours being
  // told.
  if (!layers_[index].needs_enter) notify_behaviours(index, false);
  layers_[index].state = state;
  layers_[index].time = time;
  enter_state(index);
}

void Animator::apply_request(std::size_t index) {
  LayerState& layer = layers_[index];
  const PlayRequest request = *layer.request;
  layer.request.reset();
  const AnimatorLayer& authored = bound_->layers[index];
  const int target = authored.find_state(request.hash);
  const bool jump = request.normalized_time != kNoNormalizedTime;
  // Playing the current state without a time changes nothing, so repeated play calls do not
  // restart it. An explicit time, even 0, leaves and re-enters the state with both behaviour
  // calls.
  if (target < 0 || (target == layer.state && !jump)) return;
  const AnimatorState& state = authored.states[static_cast<std::size_t>(target)];
  const double length = state.clip ? state.clip->length : 0;
  change_state(index, target, jump ? request.normalized_time * length : 0.0);
}

bool Animator::conditions_hold(const AnimatorTransition& transition) const {
  // An empty list counts as holding, which leaves the exit time alone to decide.
  for (const TransitionCondition& condition : transition.conditions) {
    const double value = values_[condition.parameter];
    bool holds = false;
    switch (condition.op) {
      case ConditionOp::Set:
      case ConditionOp::True: holds = value != 0; break;
      case ConditionOp::False: holds = value == 0; break;
      case ConditionOp::Equals: holds = value == condition.threshold; break;
      case ConditionOp::NotEquals: holds = value != condition.threshold; break;
      case ConditionOp::Greater: holds = value > condition.threshold; break;
      case ConditionOp::Less: holds = value < condition.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

const AnimatorTransition* Animator::fired_transition(const AnimatorLayer& authored, const LayerState& layer) const {
  const AnimatorState& state = authored.states[static_cast<std::size_t>(layer.state)];
  const double clip_length = state.clip ? state.clip->length : 0;
  // A state without a clip, or with one of zero length, counts as finished, so exit times up to 1
  // are met at once. The value is not wrapped: an exit time of 0.75 stays met when a looping clip
  // plays on into its next loop.
  const double normalized = clip_length > 0 ? layer.time / clip_length : 1;
  auto fires = [&](const AnimatorTransition& t) {
    return (!t.exit_time || normalized >= *t.exit_time) && conditions_hold(t);
  };
  // Any-state transitions win over the state's own, and within each list the first that fires is
  // taken.
  for (const auto& transition : authored.any_state_transitions) {
    if ((transition.to != layer.state || transition.can_transition_to_self) && fires(transition)) return &transition;
  }
  for (const auto& transition : authored.transitions) {
    if (transition.from == layer.state && fires(transition)) return &transition;
  }
  return nullptr;
}

void Animator::collect_events(const AnimationClip& clip, double from, double to, bool include_from,
                              std::vector<PendingAnimationEvent>& events) {
  const double length = clip.length;
  const bool wraps = clip.loop && length > 0;
  // Unwrapped times let one step span several loops. With length 2, an event at 0.5 and a step
  // from 1.75 to 2.75, loops 0 and 1 are tried: 0.5 is already past, 2.5 is queued.
  const double first_loop = wraps ? std::floor(from / length) : 0;
  const double last_loop = wraps ? std::floor(to / length) : 0;
  for (double loop = first_loop; loop <= last_loop; ++loop) {
    for (const ClipEvent& event : clip.events) {
      const double at = loop * length + event.time;
      // Leaving out `from` and including `to` queues an event on the border of two steps once.
      // `from` counts only on the first move after entry; otherwise an event at time 0 would be
      // missed there.
      if ((at > from || (include_from && at == from)) && at <= to) {
        // This pointer shares ownership of the controller while pointing at the clip, which the
        // controller's states hold.
        events.push_back({object().ref(), &event, std::shared_ptr<const AnimationClip>(controller, &clip)});
      }
    }
  }
}

ClipBinding& Animator::binding_for(const std::shared_ptr<AnimationClip>& clip) {
  for (auto& binding : bindings_) {
    if (binding.clip() == clip.get()) return binding;
  }
  // The reference is good only until the next binding is added, since the vector may move its
  // elements.
  return bindings_.emplace_back(clip, object());
}

void Animator::step_layer(std::size_t index, float dt, std::vector<PendingAnimationEvent>& events) {
  LayerState& layer = layers_[index];
  const AnimatorLayer& authored = bound_->layers[index];
  if (layer.request) apply_request(index);
  if (layer.needs_enter) enter_state(index);
  const AnimatorState* state = &authored.states[static_cast<std::size_t>(layer.state)];
  const double advance = static_cast<double>(dt) * speed * state_speed(*state);
  const double from = layer.time;
  layer.time += advance;
  // Only forward movement collects events. While time stands still at_entry stays set, so an event
  // at time 0 waits until the layer moves.
  if (advance > 0 && state->clip) {
    collect_events(*state->clip, from, layer.time, layer.at_entry, events);
    layer.at_entry = false;
  }
  if (const AnimatorTransition* transition = fired_transition(authored, layer)) {
    // Only triggers this transition tested are cleared; others stay set until a transition uses
    // them or they are reset.
    for (const TransitionCondition& condition : transition->conditions) {
      if (bound_->parameters[condition.parameter].type == ParameterType::Trigger) values_[condition.parameter] = 0;
    }
    // The new state starts at 0, without the time by which the old one overshot its exit.
    // Refreshing `state` makes the code below apply the new clip in this same step.
    change_state(index, transition->to, 0);
    state = &authored.states[static_cast<std::size_t>(layer.state)];
  }
  if (state->clip) binding_for(state->clip).apply(state->clip->clip_time(layer.time));
}

void Animator::step(float dt, std::vector<PendingAnimationEvent>& events) {
  if (!bind()) return;
  for (std::size_t i = 0; i < layers_.size(); ++i) step_layer(i, dt, events);
}

}  // namespace engine
