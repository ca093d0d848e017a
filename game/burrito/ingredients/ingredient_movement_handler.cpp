/*
 * Moves a piece by running separate x and y tweens side by side, which together draw the arc of a
 * hop. The y tween has two halves chained by completion, and the caller's callback hangs on the
 * second. Callbacks pass through Deferred because a lambda holding a target and a std::function
 * may not fit the tween's own slot.
 */
#include "game/burrito/ingredients/ingredient_movement_handler.hpp"

#include <utility>

#include "engine/core/transform.hpp"
#include "game/burrito/ingredients/shared_callback.hpp"
#include "tween/tw.hpp"

namespace {

constexpr float kLevelTime = 0.2F;
constexpr float kStraightTime = 0.1F;

}  // namespace

// Every tween is linked to this component, so `this` outlives its callbacks.
void IngredientMovementHandler::Move(engine::Vector2 target, Callback tweenCallback) {
  Hop(target, true, std::move(tweenCallback));
}

// Only startPosition.y is used; x stays where it is until the hop begins.
void IngredientMovementHandler::Move(engine::Vector2 target, engine::Vector2 startPosition, Callback tweenCallback) {
  engine::tw::move_y(transform().ref_as<engine::Transform>(), startPosition.y, kLevelTime)
      .link(ref_as<IngredientMovementHandler>())
      .on_complete(Cooking::Deferred([this, target, callback = std::move(tweenCallback)] { Hop(target, false, callback); }));
}

void IngredientMovementHandler::StartMove(engine::Vector2 target, Callback tweenCallback) {
  engine::tw::move(transform().ref_as<engine::Transform>(), engine::Vector3{target.x, target.y, 0}, kStraightTime)
      .link(ref_as<IngredientMovementHandler>())
      .on_complete(Cooking::Deferred(std::move(tweenCallback)));
}

void IngredientMovementHandler::Hop(engine::Vector2 target, bool linearX, Callback tweenCallback) {
  const engine::Ref<engine::Transform> moved = transform().ref_as<engine::Transform>();
  engine::tw::Tween x = engine::tw::move_x(moved, target.x, _moveTime).link(ref_as<IngredientMovementHandler>());
  if (linearX) x.ease(engine::tw::Ease::Linear);
  engine::tw::move_y(moved, target.y + _offsetY, _moveTime / 2)
      .ease(engine::tw::Ease::OutCubic)
      .link(ref_as<IngredientMovementHandler>())
      .on_complete(Cooking::Deferred([this, target, callback = std::move(tweenCallback)] {
        engine::tw::move_y(transform().ref_as<engine::Transform>(), target.y, _moveTime / 2)
            .ease(engine::tw::Ease::InCubic)
            .link(ref_as<IngredientMovementHandler>())
            .on_complete(Cooking::Deferred(callback));
      }));
}
