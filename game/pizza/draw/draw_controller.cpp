/*
 * Listeners of DrawComplete run before the authored event, and both before painting is switched
 * off.
 */
#include "game/pizza/draw/draw_controller.hpp"

namespace Game::Scripts::Vorlo {

void DrawController::OnDrawComplete() {
  DrawComplete.raise();
  afterDrawComplete.invoke();
  if (inactiveAfterDraw) SetActive(false);
}

}  // namespace Game::Scripts::Vorlo
