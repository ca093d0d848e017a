#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/drag/simple_drag_n_drop.hpp"

namespace Game::Scripts::Cooking::Controller {

// A dragged tool that turns instead of moving: while held it swings about
// pizzaCenterPosition to point at the finger.
class KnifeDragController : public Helpers::SimpleDragNDrop {
 public:
  // How fast the knife catches up with the finger's direction (per second).
  static constexpr float RotationSpeed = 12.0F;

  engine::Ref<engine::Transform> pizzaCenterPosition;

  void awake() override;
  // Replaces the move: only the activity ping and the turn towards `point`.
  void OnDrag(engine::Vector2 point) override;

  // The world rotation one frame of `deltaTime` turns `current` into while
  // the finger is at `point` around `center`.
  static engine::Quaternion TurnTowards(engine::Quaternion current, engine::Vector2 center, engine::Vector2 point,
                                        float deltaTime);

 protected:
  engine::Ref<engine::Transform> _movableTransform;
};

}  // namespace Game::Scripts::Cooking::Controller
