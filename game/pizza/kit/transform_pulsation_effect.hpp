#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "tween/tween.hpp"

namespace Game::Scripts::Vorlo {

// Pulses a transform's scale (down, back, up, back; 0.2 s each, linear,
// `pulsationLoops` times) after a random delay of unscaled time, again and
// again; the delays are registered in QVirtual, so the kitchen's clean-up
// stops the cycle.
class TransformPulsationEffect : public engine::Script {
 public:
  static constexpr float PulsationDuration = 0.2F;

  engine::Ref<engine::Transform> targetRectTransform;
  float delayRangeMin = 0.0F;
  float delayRangeMax = 0.0F;
  int pulsationLoops = 1;
  engine::Vector3 _pulsationValue{0.06F, 0.06F, 0.0F};

  void awake() override;
  // A random float in [delayRangeMin, delayRangeMax].
  float Delay();

 private:
  void StartCycle();
  void Pulse();

  engine::tw::Sequence _pulsationSequence;
  engine::Vector3 _startScale;
};

}  // namespace Game::Scripts::Vorlo
