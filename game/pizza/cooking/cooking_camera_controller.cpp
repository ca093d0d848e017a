/*
 * Moves the camera in answer to two events and announces the end of a move through CameraMove. A
 * step change glides to the step's place and raises the event from the tween's completion. A
 * direct request may also change the orthographic size, and raises the event from a separate
 * delayed call with the step remembered in _currentStep. Both subscriptions last only while the
 * script is enabled.
 */
#include "game/pizza/cooking/cooking_camera_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/math/mathf.hpp"
#include "game/pizza/cooking/camera_controller.hpp"
#include "game/pizza/cooking/cooking_steps_group.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Cooking {

namespace {

// Nearer than this a requested move jumps instead of gliding.
constexpr float kJumpDistance = 0.1F;

struct State {
  explicit State(engine::Engine&) {}
  engine::Event<ACookingStepController*> cameraMove;
};

void RaiseCameraMove(const engine::Ref<ACookingStepController>& step) {
  CookingCameraController::CameraMove().raise(step.get());
}

}  // namespace

engine::Event<ACookingStepController*>& CookingCameraController::CameraMove() {
  return engine::Engine::current().module_state<State>().cameraMove;
}

// Builds a new delegate on each call; removal in on_disable relies on it being equal to the one
// added in on_enable.
engine::Delegate<void(ACookingStepController&)> CookingCameraController::StepHandler() {
  return engine::Delegate<void(ACookingStepController&)>::member(this, &CookingCameraController::OnBeforeStepChange,
                                                                 life_token());
}

engine::Delegate<void(engine::Vector3)> CookingCameraController::CameraHandler() {
  return engine::Delegate<void(engine::Vector3)>::member(this, &CookingCameraController::OnNeedCamera, life_token());
}

void CookingCameraController::on_enable() {
  CookingStepsGroup::BeforeStepChange() += StepHandler();
  CameraController::NeedCamera() += CameraHandler();
}

void CookingCameraController::on_disable() {
  CookingStepsGroup::BeforeStepChange() -= StepHandler();
  CameraController::NeedCamera() -= CameraHandler();
}

engine::Ref<engine::Transform> CookingCameraController::CameraTransform() const {
  return targetCamera ? targetCamera->transform().ref_as<engine::Transform>() : engine::Ref<engine::Transform>();
}

void CookingCameraController::OnBeforeStepChange(ACookingStepController& step) {
  const engine::Ref<ACookingStepController> stepRef = step.ref_as<ACookingStepController>();
  const engine::Ref<engine::Transform> camera = CameraTransform();
  if (camera && step.CameraPosition()) {
    const engine::Vector3 place = step.CameraPosition()->position();
    // Only x and y come from the step; the camera keeps its own depth.
    const engine::Vector3 goal(place.x, place.y, camera->position().z);
    // The callback runs after this method has returned, so it holds a Ref to the step instead of
    // the reference parameter.
    engine::tw::move(camera, goal, movingDuration).on_complete([stepRef] { RaiseCameraMove(stepRef); });
  }
  // Remembered even when no camera or place is set and nothing moves, because OnNeedCamera reports
  // this step later.
  _currentStep = stepRef;
}

void CookingCameraController::OnNeedCamera(engine::Vector3 target) {
  const engine::Ref<engine::Transform> camera = CameraTransform();
  if (!camera) return;
  if (target.z > 0.0F) engine::tw::ortho_size(targetCamera, target.z, movingDuration);
  const engine::Vector3 from = camera->position();
  const engine::Vector3 goal(target.x, target.y, from.z);
  if (engine::Vector3::distance(from, goal) > kJumpDistance) {
    engine::tw::move(camera, goal, movingDuration);
  } else {
    // movingDuration serves as the blend factor here, clamped to 0..1: the default 1 lands on the
    // goal, 0.5 goes half the way.
    camera->set_position(engine::Vector3::lerp(from, goal, engine::mathf::clamp01(movingDuration)));
  }
  // A new request replaces the pending announcement, so quick successive requests lead to one
  // CameraMove, counted from the last of them.
  if (_moveTween.is_active()) _moveTween.kill(false);
  _moveTween = engine::tw::delayed_call(
      movingDuration,
      [self = ref_as<CookingCameraController>()] {
        // Reads _currentStep when the delay ends, so a step change during the wait is the one
        // reported.
        if (self) RaiseCameraMove(self->_currentStep);
      },
      true);
}

}  // namespace Game::Scripts::Cooking
