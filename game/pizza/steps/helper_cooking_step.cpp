/*
 * Gives the kitchen steps their shared hint and finish handling.
 */
#include "game/pizza/steps/helper_cooking_step.hpp"

#include "game/pizza/cooking/player_helper_manager.hpp"

namespace Game::Scripts::Cooking {

void HelperCookingStep::StopTip() {
  PlayerHelperManager::HideFinger();
}

void HelperCookingStep::ClearData() {
  // The three hint events keep their handlers.
  _cookStepStart.clear();
  _cookStepFinish.clear();
}

void HelperCookingStep::BecomeCurrentHelper() {
  PlayerHelperManager::SetCurrentHelperItem(ref_as<engine::Component>());
}

void HelperCookingStep::FinishStep() {
  // Set first, so finish handlers already see the step as complete.
  isComplete = true;
  _cookStepFinish.raise(*this, true);
}

}  // namespace Game::Scripts::Cooking
