/*
 * Clears kitchen props when particular steps are announced, before those steps are initiated.
 * Grinding ingredients empties the table of what the earlier steps used, and boxing the pizza
 * sends the cutting knife away.
 */
#include "game/pizza/cooking/environment_controller.hpp"

#include "game/pizza/cooking/cooking_steps_group.hpp"

namespace Game::Scripts::Cooking {

engine::Delegate<void(ACookingStepController&)> EnvironmentController::StepHandler() {
  return engine::Delegate<void(ACookingStepController&)>::member(
      this, &EnvironmentController::OnBeforeStepChange, life_token());
}

void EnvironmentController::on_enable() {
  CookingStepsGroup::BeforeStepChange() += StepHandler();
}

void EnvironmentController::on_disable() {
  CookingStepsGroup::BeforeStepChange() -= StepHandler();
}

void EnvironmentController::OnBeforeStepChange(ACookingStepController& step) {
  if (step.CookStep() == ECookingSteps::Step5GrindIngredients) ClearTableForIngredients();
  // This is a different member from cuttingController, whose knife leaves in
  // ClearTableForIngredients.
  if (step.CookStep() == ECookingSteps::Step9PutPizzaIntoBox && cuttingKnifeController) {
    cuttingKnifeController->MoveKnifeOut();
  }
}

void EnvironmentController::ClearTableForIngredients() {
  // Each reference is tested on its own, so an unset one skips only its own actions. All the moves
  // are requested before the dough and the drawn sauce are hidden.
  if (rollerController) rollerController->MoveRollerOut();
  if (cuttingController) cuttingController->MoveKnifeOut();
  if (gravyBoatController) gravyBoatController->MoveGravyBoatOut();
  if (stepsController) stepsController->MoveRecipeOut();
  if (cuttingController) cuttingController->HideDough();
  if (gravyBoatController) gravyBoatController->HideDrawSauce();
}

}  // namespace Game::Scripts::Cooking
