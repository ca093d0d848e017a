/*
 * Repeats a scale pulse at random intervals through a delayed call that arms its own successor.
 * The resting scale is read once in awake, and each pulse is built from it, so pulses do not
 * drift.
 */
#include "game/pizza/kit/transform_pulsation_effect.hpp"

#include "engine/core/engine.hpp"
#include "game/pizza/kit/q_virtual.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Vorlo {

void TransformPulsationEffect::awake() {
  if (!targetRectTransform) return;
  _startScale = targetRectTransform->local_scale();
  StartCycle();
}

float TransformPulsationEffect::Delay() {
  return object().engine().random().range(delayRangeMin, delayRangeMax);
}

// The next delay starts together with the pulse, not after it. Once the pending call is killed
// nothing arms another, which ends the cycle.
void TransformPulsationEffect::StartCycle() {
  QVirtual::DelayedCall(
      Delay(),
      [self = ref_as<TransformPulsationEffect>()] {
        if (!self || !self->targetRectTransform) return;
        self->Pulse();
        self->StartCycle();
      },
      /*ignoreTimeScale=*/true);
}

// From a resting scale of 1 the x and y go 0.94, 1, 1.06, 1, taking 0.8 s per loop.
void TransformPulsationEffect::Pulse() {
  const auto step = [this](engine::Vector3 to) {
    return engine::tw::scale(targetRectTransform, to, PulsationDuration).ease(engine::tw::Ease::Linear);
  };
  _pulsationSequence = engine::tw::sequence();
  _pulsationSequence.append(step(_startScale - _pulsationValue))
      .append(step(_startScale))
      .append(step(_startScale + _pulsationValue))
      .append(step(_startScale));
  _pulsationSequence.loops(pulsationLoops);
}

}  // namespace Game::Scripts::Vorlo
