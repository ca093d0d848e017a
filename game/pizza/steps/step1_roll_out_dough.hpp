#pragma once

#include "engine/core/ref.hpp"
#include "game/pizza/steps/helper_cooking_step.hpp"
#include "game/pizza/tools/roller_controller.hpp"

namespace Game::Scripts::Cooking {

// The first kitchen step: the child rolls the dough out with the pin.
class Step1RollOutDough : public HelperCookingStep {
 public:
  engine::Ref<Controller::RollerController> rollerController;

  void Initiate() override;
  void StartStep() override;
  void ShowTip() override;
  void HideDetails() override;

 protected:
  void StepComplete() override;

 private:
  engine::Delegate<void()> CompleteHandler();
};

}  // namespace Game::Scripts::Cooking
