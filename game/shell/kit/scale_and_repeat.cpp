/*
 * Shakes its own object's scale over and over: start schedules Scaling by name with no initial
 * delay, and each run applies equal strength on all three axes.
 */
#include "game/shell/kit/scale_and_repeat.hpp"

#include "engine/core/transform.hpp"
#include "tween/tw.hpp"

namespace KWO {

void ScaleAndRepeat::start() { invoke_repeating("Scaling", 0, _repeatRate); }

void ScaleAndRepeat::Scaling() {
  engine::tw::ShakeOptions options;
  options.strength = {_strength, _strength, _strength};
  options.vibrato = _vibration;
  options.randomness = kRandomness;
  engine::tw::shake_scale(transform().ref_as<engine::Transform>(), _duration, options);
}

}  // namespace KWO
