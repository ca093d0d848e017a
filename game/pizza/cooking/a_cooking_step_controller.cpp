/*
 * Routes disabling to the derived step's own ClearData.
 */
#include "game/pizza/cooking/a_cooking_step_controller.hpp"

namespace Game::Scripts::Cooking {

void ACookingStepController::on_disable() { ClearData(); }

}  // namespace Game::Scripts::Cooking
