#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/steps/helper_cooking_step.hpp"
#include "game/pizza/tools/cutting_knife_controller.hpp"

namespace Game::Scripts::Cooking {

// The slicing step: arms the pizza knife, talks, shows the gesture and
// reports when the knife has cut the pizza into pieces.
class Step8CuttingPizza : public HelperCookingStep {
 public:
  engine::Ref<Controller::CuttingKnifeController> cuttingKnifeController;
  // Where the swipe of the hint ends.
  engine::Ref<engine::Transform> pizzaCenter;

  void Initiate() override;
  void StartStep() override;
  void ShowTip() override;
  void HideDetails() override {}

 protected:
  void StepComplete() override;

 private:
  engine::Delegate<void()> CompleteHandler();
};

}  // namespace Game::Scripts::Cooking
