#pragma once

#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"

namespace KWO {

// A tap-me object that pulses its scale on every physics step while
// isScaling and not clicked: between one step above its base and one step
// below _maxScaleFactor of it.
class TestScaling : public engine::Script {
 public:
  bool isScaling = false;
  float _maxScaleFactor = 0.7F;
  float _scaleStep = 0.01F;
  engine::Vector3 _VectorStep;
  engine::Vector3 _savedBasedScale;
  bool _isClicked = false;

  void CorrectClick();
  // Stops and restores the base scale.
  void StopScaling();
  void ResetClickable();
  void SetCorrectVectorStep();

  void start() override;
  void fixed_update() override;
};

}  // namespace KWO
