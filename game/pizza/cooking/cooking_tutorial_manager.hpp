#pragma once

#include "engine/core/script.hpp"
#include "game/pizza/cooking/a_cooking_step_controller.hpp"

namespace Game::Scripts::Cooking {

// Checks the value of every new step (outside None..Step9PutPizzaIntoBox an
// argument-out-of-range error) and listens to the child's activity without
// acting on it.
class CookingTutorialManager : public engine::Script {
 public:
  void on_enable() override;
  void on_disable() override;

  void OnBeforeStepChange(ACookingStepController& step);
  void OnPlayerActive() {}

 private:
  engine::Delegate<void(ACookingStepController&)> StepHandler();
  engine::Delegate<void()> ActivityHandler();
};

}  // namespace Game::Scripts::Cooking
