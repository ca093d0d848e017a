#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animator/animator_controller.hpp"
#include "engine/animator/animator_state_info.hpp"
#include "engine/animator/clip_binding.hpp"
#include "engine/animator/state_behaviour.hpp"
#include "engine/core/component.hpp"

namespace engine {

enum class AnimatorUpdateMode { Scaled, Unscaled };

// An animation event waiting for delivery after the animator pass.
struct PendingAnimationEvent {
  Ref<SceneObject> object;
  const ClipEvent* event = nullptr;
  std::shared_ptr<const AnimationClip> clip;  // keeps the event alive
};

// Plays a controller's state machines on its object. Play requests take
// effect at the animator's next step; parameter values read back at once.
class Animator : public Component {
 public:
  static constexpr float kNoNormalizedTime = -std::numeric_limits<float>::infinity();

  std::shared_ptr<AnimatorController> controller;
  AnimatorUpdateMode update_mode = AnimatorUpdateMode::Scaled;
  float speed = 1;
  // Kept for authored data: clips write the animated object's local transform
  // either way, so the pose is the same on or off.
  bool apply_root_motion = false;

  static std::uint32_t string_to_hash(std::string_view name) { return animator_hash(name); }

  // Layer -1: the first layer that has the state. An explicit normalized
  // time always jumps; otherwise the current state continues.
  void play(std::string_view state, int layer = -1, float normalized_time = kNoNormalizedTime);
  void play(std::uint32_t state_hash, int layer = -1, float normalized_time = kNoNormalizedTime);

  void set_trigger(std::string_view name) { set_trigger(animator_hash(name)); }
  void set_trigger(std::uint32_t hash);
  void reset_trigger(std::string_view name) { reset_trigger(animator_hash(name)); }
  void reset_trigger(std::uint32_t hash);
  void set_bool(std::string_view name, bool value) { set_bool(animator_hash(name), value); }
  void set_bool(std::uint32_t hash, bool value);
  bool get_bool(std::string_view name) const;
  void set_integer(std::string_view name, int value) { set_integer(animator_hash(name), value); }
  void set_integer(std::uint32_t hash, int value);
  int get_integer(std::string_view name) const;
  void set_float(std::string_view name, float value) { set_float(animator_hash(name), value); }
  void set_float(std::uint32_t hash, float value);
  float get_float(std::string_view name) const;

  AnimatorStateInfo current_state_info(int layer = 0) const;
  int layer_count() const;
  std::vector<ClipSummary> clips() const;

  // One animator step (the animator system calls it); passed events go to `events`.
  void step(float dt, std::vector<PendingAnimationEvent>& events);

  void awake() override;
  void on_destroy() override;

 private:
  struct PlayRequest {
    std::uint32_t hash;
    float normalized_time;
  };
  struct LayerState {
    int state = -1;
    double time = 0;
    bool at_entry = true;     // the entry point still counts for events
    bool needs_enter = true;  // enter behaviours not yet called for the state
    std::optional<PlayRequest> request;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // per state
  };

  bool bind();
  bool request_play(std::uint32_t state_hash, int layer, float normalized_time);
  std::optional<std::size_t> parameter(std::uint32_t hash, std::string_view name) const;
  double parameter_value(std::string_view name) const;
  void set_parameter(std::uint32_t hash, double value);
  void step_layer(std::size_t index, float dt, std::vector<PendingAnimationEvent>& events);
  void apply_request(std::size_t index);
  void change_state(std::size_t index, int state, double time);
  void enter_state(std::size_t index);
  void notify_behaviours(std::size_t index, bool enter);
  const AnimatorTransition* fired_transition(const AnimatorLayer& layer, const LayerState& state) const;
  bool conditions_hold(const AnimatorTransition& transition) const;
  double state_speed(const AnimatorState& state) const;
  AnimatorStateInfo info_of(std::size_t index) const;
  void collect_events(const AnimationClip& clip, double from, double to, bool include_from,
                      std::vector<PendingAnimationEvent>& events);
  ClipBinding& binding_for(const std::shared_ptr<AnimationClip>& clip);

  const AnimatorController* bound_ = nullptr;
  std::vector<double> values_;
  std::vector<LayerState> layers_;
  std::vector<ClipBinding> bindings_;
};

}  // namespace engine
