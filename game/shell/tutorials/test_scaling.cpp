/*
 * Pulses an object's scale from its physics step until it is clicked or stopped. start() must run
 * first, since it saves the base scale that both the limits and StopScaling use.
 */
#include "game/shell/tutorials/test_scaling.hpp"

#include "engine/core/transform.hpp"

namespace KWO {

void TestScaling::start() {
  SetCorrectVectorStep();
  _savedBasedScale = transform().local_scale();
  _isClicked = false;
}

void TestScaling::fixed_update() {
  if (!isScaling || _isClicked) return;
  const engine::Vector3 scale = transform().local_scale();
  // With a factor below 1 the limits overlap: between them both tests hold and the two flips
  // cancel, keeping the direction. From base 1 with factor 0.7, only the first flips above 1 and
  // only the second flips below 0.7.
  if (scale.x >= _savedBasedScale.x * _maxScaleFactor) _VectorStep = -_VectorStep;
  if (scale.x <= _savedBasedScale.x) _VectorStep = -_VectorStep;
  transform().set_local_scale(scale + _VectorStep);
}

void TestScaling::CorrectClick() {
  _isClicked = true;
  StopScaling();
}

void TestScaling::StopScaling() {
  isScaling = false;
  transform().set_local_scale(_savedBasedScale);
}

void TestScaling::ResetClickable() {
  // The step is rebuilt from the current scale with a positive factor. isScaling is not touched,
  // so after CorrectClick it must be set again before pulsing resumes.
  SetCorrectVectorStep();
  _isClicked = false;
}

void TestScaling::SetCorrectVectorStep() {
  const engine::Vector3 scale = transform().local_scale();
  _VectorStep = engine::Vector3(scale.x * _scaleStep, scale.y * _scaleStep, 0);
}

}  // namespace KWO
