#pragma once

#include <functional>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/sprite_renderer.hpp"

// Moves a small ingredient onto the tortilla: a hop whose peak stands
// _offsetY above the target, or a quick straight move. Only StartMove
// changes z. The tweens die with the moved object.
class IngredientMovementHandler : public engine::Script {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::SpriteRenderer> _spriteIngredient;
  float _moveTime = 1;
  float _offsetY = 4;

  // x linear over _moveTime; y rises (OutCubic) to target.y + _offsetY in
  // half of it, then falls (InCubic) onto target.y; the callback at the fall's end.
  void Move(engine::Vector2 target, Callback tweenCallback = {});
  // Levels y to start.y in 0.2 s first, then the same hop with x on the default ease.
  void Move(engine::Vector2 target, engine::Vector2 startPosition, Callback tweenCallback = {});
  // Straight to (target.x, target.y, 0) in 0.1 s.
  void StartMove(engine::Vector2 target, Callback tweenCallback = {});

  const engine::Ref<engine::SpriteRenderer>& SpriteIngredient() const { return _spriteIngredient; }

 private:
  void Hop(engine::Vector2 target, bool linearX, Callback tweenCallback);
};
