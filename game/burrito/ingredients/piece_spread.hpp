#pragma once

#include <functional>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/burrito/ingredients/ingredient_movement_handler.hpp"

namespace Cooking {

// Where n pieces land: piece j at j / n of the way from start to end, plus a
// point inside the unit circle times `radius`, plus an x jitter in
// [-1.3, 1.3] (drawn in that order, piece by piece).
std::vector<engine::Vector2> SpreadTargets(engine::Random& random, engine::Vector3 start, engine::Vector3 end, int n,
                                           float radius);

// A piece on the tortilla: drawn 300 orders higher, outside the masks, and a
// child of `newParent` keeping its world pose.
void SettlePiece(engine::SpriteRenderer* sprite, engine::Transform& piece, const engine::Ref<engine::Transform>& newParent);

using MovePiece = std::function<void(IngredientMovementHandler&, engine::Vector2)>;

// The authored pieces of a spread: as many land as `corns` holds, mover j
// carrying piece j (checked: a short mover list is an index error).
class PieceSpreader {
 public:
  explicit PieceSpreader(float radius) : randomRadius(radius) {}

  engine::Ref<engine::Transform> newParent;
  std::vector<engine::Ref<engine::Transform>> corns;
  std::vector<engine::Ref<IngredientMovementHandler>> ingredientMoves;
  engine::Ref<engine::Transform> startPos;
  engine::Ref<engine::Transform> endPos;
  float randomRadius;

 protected:
  // Moves every piece to its target and settles it on the tortilla; the
  // renderer raised is the mover's `_spriteIngredient`, or with
  // `spriteOnMoverObject` the one on the mover's own object.
  void SpreadPieces(engine::Random& random, const MovePiece& move, bool spriteOnMoverObject) const;
};

}  // namespace Cooking
