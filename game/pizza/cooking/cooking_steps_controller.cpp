/*
 * Drives the kitchen as a loop of delayed calls and step reports. ScheduleNextStep leads to
 * NextStep, which lets the group choose a step, subscribes to it and starts it. The step's start
 * report clears away the previous step, and its successful finish report schedules the next round.
 * When the group has no step to offer, the steps' data is cleared and StepsComplete ends the loop.
 */
#include "game/pizza/cooking/cooking_steps_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/pizza/kit/q_virtual.hpp"

namespace Game::Scripts::Cooking {

namespace {

constexpr float kRecipeOutDuration = 0.5F;

struct State {
  explicit State(engine::Engine&) {}
  engine::Event<> stepsComplete;
};

}  // namespace

engine::Event<>& CookingStepsController::StepsComplete() {
  return engine::Engine::current().module_state<State>().stepsComplete;
}

ACookingStepController::StartHandler CookingStepsController::StartHandler() {
  return ACookingStepController::StartHandler::member(this, &CookingStepsController::CookStepStart, life_token());
}

ACookingStepController::FinishHandler CookingStepsController::FinishHandler() {
  return ACookingStepController::FinishHandler::member(this, &CookingStepsController::StepComplete, life_token());
}

// The delayed call holds a Ref to this script and tests it on firing, so nothing runs if the
// script is gone by then.
void CookingStepsController::ScheduleNextStep() {
  Vorlo::QVirtual::DelayedCall(
      delayBetweenSteps,
      [self = ref_as<CookingStepsController>()] {
        if (self) self->NextStep();
      },
      true);
}

void CookingStepsController::StartCooking() {
  const Pizza::PizzaManager* pizza = pizzasManager ? pizzasManager->GetPizzaToCook() : nullptr;
  if (pizza && pizza->PizzaRecipeSprite() && recipeSpriteRenderer) {
    recipeSpriteRenderer->sprite = pizza->PizzaRecipeSprite()->sprite;
  }
  // Scheduled whether or not a recipe could be shown; a missing pizza, sprite or board only leaves
  // the board as it is.
  ScheduleNextStep();
}

void CookingStepsController::MoveRecipeOut() {
  if (!recipeSpriteRenderer || !recipeOutPosition) return;
  const engine::Ref<engine::Transform> board = recipeSpriteRenderer->transform().ref_as<engine::Transform>();
  Vorlo::QVirtual::AddToQueue(engine::tw::move(board, recipeOutPosition->position(), kRecipeOutDuration)
                                  .on_complete([board] {
                                    if (board) board->object().set_active(false);
                                  }));
}

void CookingStepsController::NextStep() {
  if (!stepsGroup) return;
  if (!stepsGroup->PrepareNextStep()) {
    // The steps drop their handlers before listeners hear of the end, as those may switch the
    // scene.
    stepsGroup->ClearStepsData();
    StepsComplete().raise();
    return;
  }
  ACookingStepController& step = *stepsGroup->CurrentStep();
  // Both handlers are added before the step is initiated, so a report sent from inside Initiate or
  // StartStep is heard.
  step.AddCookStepStart(StartHandler());
  step.AddCookStepFinish(FinishHandler());
  step.Initiate();
  step.StartStep();
}

void CookingStepsController::CookStepStart() {
  if (ACookingStepController* current = stepsGroup ? stepsGroup->CurrentStep() : nullptr) {
    // Removed on the first report, so a step that signals its start again does not reach this
    // method twice.
    current->RemoveCookStepStart(StartHandler());
  }
  // The first step has no predecessor, so nothing is hidden then.
  if (ACookingStepController* previous = stepsGroup ? stepsGroup->PreviousStep() : nullptr) previous->HideDetails();
}

void CookingStepsController::StepComplete(ACookingStepController& step, bool success) {
  // Unsubscribed before the check, so a refused report is also the last one heard from this
  // subscription.
  step.RemoveCookStepFinish(FinishHandler());
  // The same error covers an unsuccessful report from the current step and any report from another
  // step; neither schedules a next one.
  if (!success || !stepsGroup || stepsGroup->CurrentStep() != &step) {
    engine::log_error("StepComplete but not current!");
    return;
  }
  ScheduleNextStep();
}

}  // namespace Game::Scripts::Cooking
