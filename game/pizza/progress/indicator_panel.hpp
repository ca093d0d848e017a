#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/slider.hpp"

// A progress bar that fills toward its target at `fillSpeed` slider units
// per second of scaled time and never moves down (only Restore empties it).
class IndicatorPanel : public engine::Script {
 public:
  engine::Ref<engine::ui::Slider> slider;
  float fillSpeed = 2.0F;
  bool inactiveParticlesAfterFill = false;
  engine::Ref<engine::SceneObject> particlesHandler;

  void update() override;

  void Restore();
  void SetIndicatorMaxValue(float value);
  float GetIndicatorMaxValue() const;
  void SetIndicatorFillSpeed(float value) { fillSpeed = value; }
  void IncrementProgress() { _targetValue += 1.0F; }
  void IncrementIndicatorProgress(float value) { _targetValue += value; }
  void SetIndicatorProgress(float value) { _targetValue = value; }
  void SetParticlesActive(bool active);
  virtual void SetPanelVisible(bool value) = 0;

 protected:
  float _targetValue = 0.0F;
};
