/*
 * Checks the number of each step announced by BeforeStepChange against the first and last entries
 * of ECookingSteps. Both subscriptions last only while the script is enabled.
 */
#include "game/pizza/cooking/cooking_tutorial_manager.hpp"

#include <string>

#include "engine/core/errors.hpp"
#include "game/pizza/cooking/cooking_steps_group.hpp"
#include "game/pizza/kit/player_activity.hpp"

namespace Game::Scripts::Cooking {

engine::Delegate<void(ACookingStepController&)> CookingTutorialManager::StepHandler() {
  return engine::Delegate<void(ACookingStepController&)>::member(this, &CookingTutorialManager::OnBeforeStepChange,
                                                                 life_token());
}

engine::Delegate<void()> CookingTutorialManager::ActivityHandler() {
  return engine::Delegate<void()>::member(this, &CookingTutorialManager::OnPlayerActive, life_token());
}

void CookingTutorialManager::on_enable() {
  CookingStepsGroup::BeforeStepChange() += StepHandler();
  Vorlo::PlayerActivity::PlayerActive() += ActivityHandler();
}

void CookingTutorialManager::on_disable() {
  CookingStepsGroup::BeforeStepChange() -= StepHandler();
  Vorlo::PlayerActivity::PlayerActive() -= ActivityHandler();
}

void CookingTutorialManager::OnBeforeStepChange(ACookingStepController& step) {
  // Compared as a number because an enum with a fixed underlying type can hold values that have no
  // enumerator.
  const auto value = static_cast<std::int32_t>(step.CookStep());
  // Step22GreaseDough is 3 and passes, while 11 throws. The check relies on the values running
  // without gaps from 0 to 10; an entry added after the last one needs this upper bound raised.
  if (value < static_cast<std::int32_t>(ECookingSteps::None) ||
      value > static_cast<std::int32_t>(ECookingSteps::Step9PutPizzaIntoBox)) {
    throw engine::ArgumentOutOfRangeError("cookStep", "Unknown cooking step: " + std::to_string(value));
  }
}

}  // namespace Game::Scripts::Cooking
