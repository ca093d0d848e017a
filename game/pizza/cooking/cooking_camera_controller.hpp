#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "game/pizza/cooking/a_cooking_step_controller.hpp"
#include "tween/tween.hpp"

namespace Game::Scripts::Cooking {

// Glides the kitchen camera to the place of each new step, and to the
// places that steps request through CameraController.
class CookingCameraController : public engine::Script {
 public:
  engine::Ref<engine::Camera> targetCamera;
  // Time of every move and size change.
  float movingDuration = 1.0F;

  // Raised with the step when a camera move has ended (the step may be none).
  // Lives in the engine's module state.
  static engine::Event<ACookingStepController*>& CameraMove();

  void on_enable() override;
  void on_disable() override;

  void OnBeforeStepChange(ACookingStepController& step);
  void OnNeedCamera(engine::Vector3 target);

 private:
  engine::Delegate<void(ACookingStepController&)> StepHandler();
  engine::Delegate<void(engine::Vector3)> CameraHandler();
  engine::Ref<engine::Transform> CameraTransform() const;

  engine::Ref<ACookingStepController> _currentStep;
  engine::tw::Tween _moveTween;
};

}  // namespace Game::Scripts::Cooking
