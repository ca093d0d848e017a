/*
 * Disables the source renderer and deactivates its scene object, doing nothing when no renderer is
 * set.
 */
#include "game/pizza/draw/gravy_boat_draw_controller.hpp"

#include "engine/core/scene_object.hpp"

namespace Game::Scripts::Cooking::Controller {

void GravyBoatDrawController::HideSauce() {
  if (!spriteRenderer) return;
  spriteRenderer->set_enabled(false);
  spriteRenderer->object().set_active(false);
}

}  // namespace Game::Scripts::Cooking::Controller
