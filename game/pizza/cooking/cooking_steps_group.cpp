/*
 * Picks the next step by scanning cookingSteps from the start for the first one not marked
 * complete, so progress rests on the isComplete flags and not on an index. The choice is announced
 * through BeforeStepChange.
 */
#include "game/pizza/cooking/cooking_steps_group.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace Game::Scripts::Cooking {

namespace {

struct State {
  explicit State(engine::Engine&) {}
  engine::Event<ACookingStepController&> beforeStepChange;
};

}  // namespace

engine::Event<ACookingStepController&>& CookingStepsGroup::BeforeStepChange() {
  return engine::Engine::current().module_state<State>().beforeStepChange;
}

void CookingStepsGroup::SetCurrentStep(engine::Ref<ACookingStepController> step) {
  if (_currentStep) _previousStep = _currentStep;
  _currentStep = std::move(step);
}

bool CookingStepsGroup::PrepareNextStep() {
  if (_currentStep && !_currentStep->isComplete) {
    engine::log_error("CookingStepsGroup.PrepareNextStep: " + std::string(engine::enum_name(_currentStep->cookStep)) +
                      " are not Complete!");
    return false;
  }
  // Emptying the current step moves a finished A to previous; the second call then finds no
  // current step, so with B chosen, previous remains A.
  SetCurrentStep({});
  for (const auto& step : cookingSteps) {
    if (step && !step->isComplete) {
      SetCurrentStep(step);
      break;
    }
  }
  if (!_currentStep) return false;
  // Raised after the change, so listeners that ask for CurrentStep get the new step.
  BeforeStepChange().raise(*_currentStep);
  return true;
}

void CookingStepsGroup::ClearStepsData() {
  for (const auto& step : cookingSteps) {
    if (step) step->ClearData();
  }
}

}  // namespace Game::Scripts::Cooking
