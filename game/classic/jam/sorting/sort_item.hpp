#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace JamRecipe::Sorting {

// What the sorting scene's taps call on an item in the dish.
class ISortItem {
 public:
  virtual ~ISortItem() = default;
  virtual void OnTap() = 0;
};

// What a fruit and an other item share: their collider, body and sprite,
// and the voice line they spoke last.
class DishItem : public engine::Script, public ISortItem {
 public:
  engine::Ref<engine::CircleCollider2D> cc2d;
  engine::Ref<engine::Body2D> rb2d;
  engine::Ref<engine::SpriteRenderer> sr;
  std::string lastSound;

  void Init(const std::shared_ptr<engine::Sprite>& sprite);

 protected:
  // Plays "Fruit_fall2" and pushes the item with that impulse.
  void Drop(engine::Vector2 impulse);
  // Unless its last line still plays in the voice group: cuts the voice and
  // speaks "qz-N" for a random N in [from, to).
  void SayLine(int from, int to);
};

}  // namespace JamRecipe::Sorting
