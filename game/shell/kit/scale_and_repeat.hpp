#pragma once

#include "engine/core/script.hpp"

namespace KWO {

// From the first frame, every `_repeatRate` seconds starting at once,
// "Scaling" shakes the object's scale.
class ScaleAndRepeat : public engine::Script {
 public:
  static constexpr float kRandomness = 90;

  float _repeatRate = 0;
  float _duration = 0;
  float _strength = 1;
  int _vibration = 10;

  void start() override;
  void Scaling();
};

}  // namespace KWO
