/*
 * Eases a slider toward a target value, a little each frame, and switches particles off once the
 * bar is full if asked to.
 */
#include "game/pizza/progress/indicator_panel.hpp"

#include "engine/core/engine.hpp"

void IndicatorPanel::update() {
  if (!slider) return;
  if (slider->value() < _targetValue) {
    // At a fillSpeed of 2, a frame of 0.02 s adds 0.04.
    slider->set_value(slider->value() + fillSpeed * static_cast<float>(object().engine().time().delta_time()));
  }
  if (inactiveParticlesAfterFill && slider->value() >= slider->max_value()) SetParticlesActive(false);
}

void IndicatorPanel::Restore() {
  // Both values go to zero: with the old target left in place, the next update would start filling
  // again.
  _targetValue = 0.0F;
  if (slider) slider->set_value(0.0F);
}

void IndicatorPanel::SetIndicatorMaxValue(float value) { slider->set_range(slider->min_value(), value); }

float IndicatorPanel::GetIndicatorMaxValue() const { return slider->max_value(); }

void IndicatorPanel::SetParticlesActive(bool active) {
  if (particlesHandler) particlesHandler->set_active(active);
}
