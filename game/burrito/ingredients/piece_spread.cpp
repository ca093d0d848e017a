/*
 * Picks random landing points along a line, then has each mover carry its piece there and restyles
 * the piece for lying on the tortilla. All targets are drawn before the first piece moves, and the
 * caller's function decides how a piece travels.
 */
#include "game/burrito/ingredients/piece_spread.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "game/rolls/data/checked_at.hpp"

namespace Cooking {

namespace {

constexpr float kJitterX = 1.3F;
constexpr int kOrderAbove = 300;

}  // namespace

std::vector<engine::Vector2> SpreadTargets(engine::Random& random, engine::Vector3 start, engine::Vector3 end, int n,
                                           float radius) {
  std::vector<engine::Vector2> targets;
  for (int j = 0; j < n; ++j) {
    // Dividing by n keeps the last piece short of the end: four pieces get t = 0, 0.25, 0.5 and
    // 0.75.
    const float t = std::clamp(static_cast<float>(j) / static_cast<float>(n), 0.0F, 1.0F);
    const std::array<float, 2> scatter = random.inside_unit_circle();
    const float jitter = random.range(-kJitterX, kJitterX);
    // The jitter is not scaled by radius: with radius 1, x can stray up to 2.3 from the line's
    // point, y only up to 1.
    targets.push_back({start.x + (end.x - start.x) * t + scatter[0] * radius + jitter,
                       start.y + (end.y - start.y) * t + scatter[1] * radius});
  }
  return targets;
}

void SettlePiece(engine::SpriteRenderer* sprite, engine::Transform& piece, const engine::Ref<engine::Transform>& newParent) {
  if (sprite) {
    // Added to the current order, so settling the same piece twice would raise it by 600.
    sprite->sorting_order += kOrderAbove;
    sprite->mask_interaction = engine::MaskInteraction::VisibleOutsideMask;
  }
  piece.set_parent(newParent.get(), true);
}

void PieceSpreader::SpreadPieces(engine::Random& random, const MovePiece& move, bool spriteOnMoverObject) const {
  const int count = static_cast<int>(corns.size());
  const std::vector<engine::Vector2> targets =
      SpreadTargets(random, startPos->position(), endPos->position(), count, randomRadius);
  for (int j = 0; j < count; ++j) {
    IngredientMovementHandler& mover = *Rolls::At(ingredientMoves, j);
    move(mover, Rolls::At(targets, j));
    engine::SpriteRenderer* sprite =
        spriteOnMoverObject ? mover.object().get_component<engine::SpriteRenderer>() : mover.SpriteIngredient().get();
    SettlePiece(sprite, mover.transform(), newParent);
  }
}

}  // namespace Cooking
