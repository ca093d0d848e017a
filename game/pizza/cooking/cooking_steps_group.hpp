#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/pizza/cooking/a_cooking_step_controller.hpp"

namespace Game::Scripts::Cooking {

// The kitchen's steps in playing order and the one now running.
class CookingStepsGroup : public engine::Script {
 public:
  std::vector<engine::Ref<ACookingStepController>> cookingSteps;

  // Raised with the newly chosen step before it is initiated. Lives in the
  // engine's module state: listeners subscribe while enabled.
  static engine::Event<ACookingStepController&>& BeforeStepChange();

  ACookingStepController* CurrentStep() const { return _currentStep.get(); }
  ACookingStepController* PreviousStep() const { return _previousStep.get(); }
  // The value it replaces, when there is one, becomes the previous step.
  void SetCurrentStep(engine::Ref<ACookingStepController> step);

  // False with an error while the current step is incomplete; else the
  // first incomplete step becomes current (BeforeStepChange raised) and the
  // answer is whether there was one.
  bool PrepareNextStep();
  // ClearData of every step, in list order.
  void ClearStepsData();

 private:
  engine::Ref<ACookingStepController> _currentStep;
  engine::Ref<ACookingStepController> _previousStep;
};

}  // namespace Game::Scripts::Cooking
