#pragma once

#include "engine/core/ref.hpp"
#include "game/pizza/cutting/cooking_cutting_controller.hpp"
#include "game/pizza/steps/helper_cooking_step.hpp"

namespace Game::Scripts::Cooking {

// The dough-cutting step: the child taps the outline's dots in order and the
// knife cuts the dough along them. The tip points at the dot to tap next.
class Step2CutDough : public HelperCookingStep {
 public:
  engine::Ref<Forvantel::Assets::GameData::Scripts::Cooking::Cutting::CookingCuttingController> cuttingController;

  // A controller that cannot initiate ends the step with a failure.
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
