#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/cooking/cooking_steps_group.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"

namespace Game::Scripts::Cooking {

// Runs the kitchen's steps one after another, delayBetweenSteps apart (on
// unscaled time), and raises StepsComplete when none is left.
class CookingStepsController : public engine::Script {
 public:
  float delayBetweenSteps = 1.0F;
  engine::Ref<Pizza::PizzasManager> pizzasManager;
  engine::Ref<CookingStepsGroup> stepsGroup;
  // The recipe board beside the table and where it leaves to.
  engine::Ref<engine::SpriteRenderer> recipeSpriteRenderer;
  engine::Ref<engine::Transform> recipeOutPosition;

  // Raised once when no step is left. Lives in the engine's module state.
  static engine::Event<>& StepsComplete();

  // The recipe board shows the pizza's recipe; the first step follows after the delay.
  void StartCooking();
  // The board moves to recipeOutPosition in 0.5 s and is switched off there.
  void MoveRecipeOut();

  void NextStep();
  // The current step has started: the previous one clears the table.
  void CookStepStart();
  // A step reports: only the current step's success moves on, after the delay.
  void StepComplete(ACookingStepController& step, bool success);

 private:
  ACookingStepController::StartHandler StartHandler();
  ACookingStepController::FinishHandler FinishHandler();
  void ScheduleNextStep();
};

}  // namespace Game::Scripts::Cooking
