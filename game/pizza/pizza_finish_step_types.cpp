/*
 * Enters the pizza knife and the bake, slice and box steps in the engine's type registry. Each
 * type goes through Component for its names and bases, then through describe for its fields; types
 * with callable methods keep the returned TypeInfo and pass it to AddAuthoredMethod. The bases
 * SimpleDragNDrop and HelperCookingStep get their own entries in RegisterPizzaToolKitTypes and
 * RegisterPizzaStepTypes, so this group relies on both.
 */
#include "game/pizza/pizza_finish_step_types.hpp"

#include "engine/data/describe.hpp"
#include "game/pizza/pizza_component_registration.hpp"
#include "game/pizza/steps/step7_bake.hpp"
#include "game/pizza/steps/step8_cutting_pizza.hpp"
#include "game/pizza/steps/step9_put_pizza_into_box.hpp"
#include "game/pizza/tools/cutting_knife_controller.hpp"
#include "game/pizza/tools/knife_drag_controller.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace Game::Scripts {

namespace {

// Goes from base to derived: KnifeDragController is registered before CuttingKnifeController names
// it as its base.
void RegisterPizzaKnife() {
  using Cooking::Controller::CuttingKnifeController;
  using Cooking::Controller::KnifeDragController;
  Component<KnifeDragController, Helpers::SimpleDragNDrop>("KnifeDragController",
                                                           "Game.Scripts.Cooking.Controller.KnifeDragController");
  engine::describe<KnifeDragController>().field("pizzaCenterPosition", &KnifeDragController::pizzaCenterPosition);
  const auto& knife = Component<CuttingKnifeController, KnifeDragController>(
      "CuttingKnifeController", "Game.Scripts.Cooking.Controller.CuttingKnifeController");
  // pizzaCenterPosition is not listed here because it is described on the base,
  // KnifeDragController.
  engine::describe<CuttingKnifeController>()
      .field("pizzasManager", &CuttingKnifeController::pizzasManager)
      .field("cuttingLine", &CuttingKnifeController::cuttingLine)
      .field("slicedLinePrefab", &CuttingKnifeController::slicedLinePrefab)
      .field("fadeUpValue", &CuttingKnifeController::fadeUpValue)
      .field("fadeUpValueExample", &CuttingKnifeController::fadeUpValueExample)
      .field("cuttingLineExamples", &CuttingKnifeController::cuttingLineExamples)
      .field("sliceSoundHelper", &CuttingKnifeController::sliceSoundHelper)
      .field("outPosition", &CuttingKnifeController::outPosition);
  // The string is the name that scenes and clips use and the member pointer is what runs, so
  // renaming only the C++ method leaves existing bindings intact.
  KWO::AddAuthoredMethod(knife, "StartCutting", &CuttingKnifeController::StartCutting);
  KWO::AddAuthoredMethod(knife, "MoveKnifeOut", &CuttingKnifeController::MoveKnifeOut);
}

void RegisterLastSteps() {
  using namespace Cooking;
  Component<Step7Bake, HelperCookingStep>("Step7Bake", "Game.Scripts.Cooking.Step7Bake");
  engine::describe<Step7Bake>()
      .field("pizzaLeftPosition", &Step7Bake::pizzaLeftPosition)
      .field("pizzaRightPosition", &Step7Bake::pizzaRightPosition)
      .field("pizzaEndPosition", &Step7Bake::pizzaEndPosition)
      .field("pizzasManager", &Step7Bake::pizzasManager)
      .field("conveyor", &Step7Bake::conveyor)
      .field("conveyorStepX", &Step7Bake::conveyorStepX)
      .field("pizzaMovingDuration", &Step7Bake::pizzaMovingDuration)
      .field("soundHelper", &Step7Bake::soundHelper)
      .field("bakePizza", &Step7Bake::bakePizza);
  Component<Step8CuttingPizza, HelperCookingStep>("Step8CuttingPizza", "Game.Scripts.Cooking.Step8CuttingPizza");
  engine::describe<Step8CuttingPizza>()
      .field("cuttingKnifeController", &Step8CuttingPizza::cuttingKnifeController)
      .field("pizzaCenter", &Step8CuttingPizza::pizzaCenter);
  // Of the three steps, only this one keeps its TypeInfo, because the other two add no authored
  // methods.
  const auto& box =
      Component<Step9PutPizzaIntoBox, HelperCookingStep>("Step9PutPizzaIntoBox", "Game.Scripts.Cooking.Step9PutPizzaIntoBox");
  engine::describe<Step9PutPizzaIntoBox>()
      .field("pizzasManager", &Step9PutPizzaIntoBox::pizzasManager)
      .field("pizzaBoxAnimator", &Step9PutPizzaIntoBox::pizzaBoxAnimator)
      .field("boxCenter", &Step9PutPizzaIntoBox::boxCenter);
  KWO::AddAuthoredMethod(box, "ClosePizzaBox", &Step9PutPizzaIntoBox::ClosePizzaBox);
  KWO::AddAuthoredMethod(box, "PizzaBoxClosed", &Step9PutPizzaIntoBox::PizzaBoxClosed);
}

}  // namespace

// Neither group uses a base class that the other registers, so the order that matters is the one
// inside each.
void RegisterPizzaFinishStepTypes() {
  RegisterPizzaKnife();
  RegisterLastSteps();
}

}  // namespace Game::Scripts
