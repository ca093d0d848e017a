/*
 * Turns the held knife about z towards the line from the pizza's centre to the finger, covering
 * part of the remaining turn on each drag call.
 */
#include "game/pizza/tools/knife_drag_controller.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"

namespace Game::Scripts::Cooking::Controller {

void KnifeDragController::awake() {
  SimpleDragNDrop::awake();
  if (_movableObject) _movableTransform = MovableRef();
}

engine::Quaternion KnifeDragController::TurnTowards(engine::Quaternion current, engine::Vector2 center,
                                                    engine::Vector2 point, float deltaTime) {
  // Straight above the centre gives 90 degrees, straight right 0.
  const float angle = std::atan2(point.y - center.y, point.x - center.x) * 180.0F / std::numbers::pi_v<float>;
  const engine::Quaternion aim = engine::Quaternion::euler(0.0F, 0.0F, angle);
  // At 1/60 s the step is 12/60 = 0.2 of the remaining turn; from 1/12 s up the cap lands it on
  // the aim instead of past it.
  return engine::Quaternion::lerp(current, aim, std::min(1.0F, deltaTime * RotationSpeed));
}

void KnifeDragController::OnDrag(engine::Vector2 point) {
  if (!isActive || !IsDragging) return;
  PlayerIsActive();
  const engine::Vector3 center = pizzaCenterPosition->position();
  const float deltaTime = static_cast<float>(object().engine().time().delta_time());
  _movableTransform->set_rotation(
      TurnTowards(_movableTransform->rotation(), {center.x, center.y}, point, deltaTime));
}

}  // namespace Game::Scripts::Cooking::Controller
