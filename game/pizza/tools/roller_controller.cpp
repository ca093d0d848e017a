/*
 * Grows the dough while the pin is dragged over it. Drags choose the rolling direction and turn
 * the pin; trigger contacts call Roll, which starts a scale tween once the pin has moved far
 * enough. When the dough's x and y add up to the target, Complete ends the work and raises
 * OnRollerComplete. awake has to run before PrepareNActive, because the start scale and the
 * doubled target set the panel's range.
 */
#include "game/pizza/tools/roller_controller.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Cooking::Controller {

namespace {

using engine::gestures::SwipeDirection;

constexpr float kHideDoughDuration = 1.0F;
constexpr float kPanelFillSpeed = 10.0F;

// The pin's turn for a rolling direction (degrees about z).
float RollerAngle(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Up:
    case SwipeDirection::Down:
      return 0.0F;
    case SwipeDirection::UpLeft:
    case SwipeDirection::DownRight:
      return 45.0F;
    case SwipeDirection::UpRight:
    case SwipeDirection::DownLeft:
      return -45.0F;
    // Left and Right land here, as does None.
    default:
      return 90.0F;
  }
}

// The growth (x, y) of one rolling step in a direction.
std::pair<float, float> ScaleIncrements(SwipeDirection direction) {
  constexpr float small = RollerController::DoughScaleSizeUp;
  constexpr float large = 2.0F * RollerController::DoughScaleSizeUp;
  switch (direction) {
    case SwipeDirection::Left:
    case SwipeDirection::Right:
    case SwipeDirection::UpLeft:
    case SwipeDirection::DownRight:
      return {small, large};
    case SwipeDirection::Up:
    case SwipeDirection::Down:
    case SwipeDirection::UpRight:
    case SwipeDirection::DownLeft:
      return {large, small};
    // None, the direction before the first drag, grows both axes alike.
    default:
      return {small, small};
  }
}

}  // namespace

void RollerController::awake() {
  SimpleDragNDrop::awake();
  if (doughTransform) {
    if (auto* renderer = doughTransform->object().get_component<engine::SpriteRenderer>()) {
      _doughRenderer = renderer->ref_as<engine::SpriteRenderer>();
    }
    _startDoughScale = doughTransform->local_scale();
  }
  // The size is authored per axis but compared with the sum of both, so 2.4 becomes 4.8. Running
  // awake twice would double it again.
  doughTargetSize *= 2.0F;
}

void RollerController::PrepareNActive() {
  isActive = true;
  if (!indicatorPanel) return;
  indicatorPanel->Restore();
  indicatorPanel->SetIndicatorFillSpeed(kPanelFillSpeed);
  // The full mark is the growth still to come, in the same unit Roll reports: a start scale of (1,
  // 1) and a target of 4.8 give 2.8.
  indicatorPanel->SetIndicatorMaxValue(doughTargetSize - (_startDoughScale.x + _startDoughScale.y));
  indicatorPanel->SetPanelVisible(true);
}

void RollerController::GestureOnDrag(const engine::gestures::Drag& gesture) {
  SimpleDragNDrop::GestureOnDrag(gesture);
  if (isActive) RollerMoving(gesture);
}

void RollerController::GestureOnDragEnd(const engine::gestures::Drag& gesture) {
  SimpleDragNDrop::GestureOnDragEnd(gesture);
  SetSmoke(false);
}

void RollerController::RollerMoving(const engine::gestures::Drag& gesture) {
  // A turn in progress also holds back the new direction, so the dough grows along the direction
  // the pin is turning to.
  if (_rollerRotationTween.is_active()) return;
  _lastDirection = gesture.direction;
  _rollerRotationTween = engine::tw::rotate(transform().ref_as<engine::Transform>(),
                                            {0.0F, 0.0F, RollerAngle(gesture.direction)}, RotateRollerSpeed);
}

void RollerController::on_trigger_stay_2d(const engine::Ref<engine::Collider2D>& /*other*/) {
  if (isActive) Roll();
}

void RollerController::on_trigger_exit_2d(const engine::Ref<engine::Collider2D>& /*other*/) {
  SetSmoke(false);
}

void RollerController::Roll() {
  if (soundHelper) soundHelper->PlaySound();
  if (!doughTransform || !_movableObject) return;
  const engine::Vector3 dough = doughTransform->local_scale();
  // Reported before the step test, so the panel follows a running scale tween even while the pin
  // rests on the dough.
  if (indicatorPanel) {
    indicatorPanel->SetIndicatorProgress((dough.x - _startDoughScale.x) + (dough.y - _startDoughScale.y));
  }
  const engine::Vector3 position = Movable().position();
  const float step = (position - _lastRollerPosition).magnitude();
  // The distance runs from the last counted place, not from the last call, so slow strokes add up:
  // 0.3 and another 0.3 the same way count as 0.6.
  if (step <= MinRollStep || step >= MaxRollStep) return;
  SetSmoke(true);
  _lastRollerPosition = position;
  ScaleDough();
  // This reads the dough's present scale, not the goal of a tween ScaleDough may have just
  // started.
  if (CheckDoughTargetScale()) Complete();
}

void RollerController::Complete() {
  SetSmoke(false);
  // With isActive cleared, later trigger contacts no longer reach Roll, which keeps the event from
  // being raised again.
  isActive = false;
  OnRestorePosition();
  ChangeOrderLayer(false);
  RestoreRotation();
  if (indicatorPanel) indicatorPanel->SetPanelVisible(false);
  OnRollerComplete.raise();
}

void RollerController::ScaleDough() {
  // Steps that arrive during the 0.22 s tween are dropped, not queued, which limits the growth
  // rate however fast the pin is rolled.
  if (!doughTransform || _doughScalingTween.is_active()) return;
  const auto [incX, incY] = ScaleIncrements(_lastDirection);
  const engine::Vector3 scale = doughTransform->local_scale();
  // The axes swap: the new x comes from y and the new y from x. Rolling right from (1, 1) gives
  // (1.12, 1.06), and again gives (1.18, 1.18), so the dough stays nearly round.
  _doughScalingTween = engine::tw::scale(
      doughTransform,
      {std::min(doughTargetSize, scale.y + incY), std::min(doughTargetSize, scale.x + incX), 0.0F},
      DoughScaleDuration);
}

bool RollerController::CheckDoughTargetScale() const {
  if (!doughTransform) return false;
  const engine::Vector3 scale = doughTransform->local_scale();
  return doughTargetSize <= scale.x + scale.y;
}

void RollerController::HideDough() {
  if (!_doughRenderer) return;
  // The lambda holds its own Ref and tests it, since the dough may be gone when the fade ends.
  engine::tw::fade(_doughRenderer, 0.0F, kHideDoughDuration).on_complete([renderer = _doughRenderer] {
    if (renderer) renderer->object().set_active(false);
  });
}

void RollerController::MoveRollerOut() {
  if (!rollerOutPosition) return;
  const engine::Ref<engine::Transform> pin = transform().ref_as<engine::Transform>();
  engine::tw::move(pin, rollerOutPosition->position(), RollerMoveSpeed).on_complete([pin] {
    if (pin) pin->object().set_active(false);
  });
}

void RollerController::SetSmoke(bool on) {
  if (!smokeParticleSystem) return;
  if (on) {
    smokeParticleSystem->play();  // no restart while it emits
  } else {
    smokeParticleSystem->stop();
  }
}

}  // namespace Game::Scripts::Cooking::Controller
