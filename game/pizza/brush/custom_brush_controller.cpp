/*
 * Passes each paint report to the base class, then requests the sound.
 */
#include "game/pizza/brush/custom_brush_controller.hpp"

namespace Game::Scripts::Helpers {

void CustomBrushController::OnDraw(float percent) {
  BrushController::OnDraw(percent);
  if (soundHelper) soundHelper->PlaySound(false);
}

}  // namespace Game::Scripts::Helpers
