/*
 * Swaps the star's sprite and announces the change through an event shared per engine.
 */
#include "game/shell/rate_me/rate_me_star.hpp"

#include "engine/core/engine.hpp"

namespace RateMePlugin {

KWO::SafeEvent<void()>& RateMeStar::tapOn() { return engine::Engine::current().module_state<State>().tapOn; }

void RateMeStar::SetActive(bool active) {
  if (starImage) {
    if (active) starImage->set_color(engine::Color::white());
    starImage->set_sprite(active ? pressedStarImage : unPressedStarImage);
  }
  // The first call only sets the initial look; later ones raise tapOn, whether active or not.
  if (!firstStart) tapOn().Invoke();
  firstStart = false;
}

}  // namespace RateMePlugin
