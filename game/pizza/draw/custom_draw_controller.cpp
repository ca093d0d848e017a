/*
 * Gives painting a sound and completion a pair of overlapping fades: the picture is full after 0.8
 * s, while the overlay needs 1.2 s to vanish.
 */
#include "game/pizza/draw/custom_draw_controller.hpp"

#include "tween/tw.hpp"

namespace Game::Scripts::Helpers {

void CustomDrawController::OnDraw(float drawPercent) {
  DrawController::OnDraw(drawPercent);
  if (soundHelper) soundHelper->PlaySound(false);
}

void CustomDrawController::OnDrawComplete() {
  DrawController::OnDrawComplete();
  engine::tw::fade(spriteRenderer, 1.0F, SourceFadeDuration);
  // Null until InitiateDrawData has run.
  if (const Vorlo::DrawSpriteData* data = GetDrawSpriteData()) {
    engine::tw::fade(data->DrawSpriteRenderer(), 0.0F, OverlayFadeDuration);
  }
}

}  // namespace Game::Scripts::Helpers
