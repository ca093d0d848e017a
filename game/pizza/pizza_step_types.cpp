/*
 * Makes three kitchen tools and two cooking steps known to the engine, including the step base
 * class that other registration groups build on. For each type, Component records the names and
 * bases, describe lists the authored fields, and AddAuthoredMethod adds methods through the
 * TypeInfo that Component returned. Roller and gravy boat derive from SimpleDragNDrop, whose entry
 * comes from RegisterPizzaToolKitTypes.
 */
#include "game/pizza/pizza_step_types.hpp"

#include "engine/data/describe.hpp"
#include "game/pizza/pizza_component_registration.hpp"
#include "game/pizza/steps/step1_roll_out_dough.hpp"
#include "game/pizza/steps/step22_grease_dough.hpp"
#include "game/pizza/tools/gravy_boat_controller.hpp"
#include "game/pizza/tools/grease_controller.hpp"
#include "game/pizza/tools/roller_controller.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace Game::Scripts {

namespace {

void RegisterKitchenTools() {
  using Cooking::Controller::RollerController;
  // The full name is the dotted namespace plus the short name: here
  // Game.Scripts.Cooking.Controller plus RollerController.
  const auto& roller = Component<RollerController, Helpers::SimpleDragNDrop>(
      "RollerController", "Game.Scripts.Cooking.Controller.RollerController");
  // Only the fields the roller adds are listed; the drag settings are described on SimpleDragNDrop
  // and its bases.
  engine::describe<RollerController>()
      .field("doughTransform", &RollerController::doughTransform)
      .field("doughTargetSize", &RollerController::doughTargetSize)
      .field("rollerOutPosition", &RollerController::rollerOutPosition)
      .field("soundHelper", &RollerController::soundHelper)
      .field("indicatorPanel", &RollerController::indicatorPanel)
      .field("smokeParticleSystem", &RollerController::smokeParticleSystem);
  // TypeInfo is the same C++ type for each component, so the compiler cannot catch a method
  // attached to the wrong one; keep roller paired with RollerController methods.
  KWO::AddAuthoredMethod(roller, "PrepareNActive", &RollerController::PrepareNActive);
  KWO::AddAuthoredMethod(roller, "HideDough", &RollerController::HideDough);
  KWO::AddAuthoredMethod(roller, "MoveRollerOut", &RollerController::MoveRollerOut);

  using Cooking::Controller::GravyBoatController;
  const auto& boat = Component<GravyBoatController, Helpers::SimpleDragNDrop>(
      "GravyBoatController", "Game.Scripts.Cooking.Controller.GravyBoatController");
  engine::describe<GravyBoatController>()
      .field("drawController", &GravyBoatController::drawController)
      .field("outPosition", &GravyBoatController::outPosition)
      .field("drawPoint", &GravyBoatController::drawPoint)
      .field("indicatorPanel", &GravyBoatController::indicatorPanel)
      .field("sauceAnimation", &GravyBoatController::sauceAnimation);
  KWO::AddAuthoredMethod(boat, "MoveGravyBoatOut", &GravyBoatController::MoveGravyBoatOut);
  KWO::AddAuthoredMethod(boat, "HideDrawSauce", &GravyBoatController::HideDrawSauce);

  using Cooking::Controller::GreaseController;
  // The grater has no base listed: unlike the roller and the gravy boat, it is not registered as a
  // draggable.
  const auto& grater =
      Component<GreaseController>("GreaseController", "Game.Scripts.Cooking.Controller.GreaseController");
  engine::describe<GreaseController>()
      .field("animator", &GreaseController::animator)
      .field("mozzarellaColor", &GreaseController::mozzarellaColor)
      .field("parmesanColor", &GreaseController::parmesanColor)
      .field("mozzarellaSpriteRenderer", &GreaseController::mozzarellaSpriteRenderer)
      .field("parmesanSpriteRenderer", &GreaseController::parmesanSpriteRenderer)
      .field("cheeseItems", &GreaseController::cheeseItems);
  KWO::AddAuthoredMethod(grater, "PlayGreasing", &GreaseController::PlayGreasing);
  KWO::AddAuthoredMethod(grater, "StopGreasing", &GreaseController::StopGreasing);
}

// The unnamed namespace keeps this function apart from the RegisterSteps in
// pizza_topping_types.cpp; outside it, the two equal signatures would clash at link time.
void RegisterSteps() {
  using namespace Cooking;
  // Keep this ahead of the steps below, which name HelperCookingStep as their base. The steps in
  // RegisterPizzaToppingTypes and RegisterPizzaFinishStepTypes name it too, without registering it
  // again.
  Component<HelperCookingStep, ACookingStepController>("HelperCookingStep",
                                                       "Game.Scripts.Cooking.HelperCookingStep");
  Component<Step1RollOutDough, HelperCookingStep>("Step1RollOutDough",
                                                  "Game.Scripts.Cooking.Step1RollOutDough");
  engine::describe<Step1RollOutDough>().field("rollerController", &Step1RollOutDough::rollerController);
  Component<Step22GreaseDough, HelperCookingStep>("Step22GreaseDough",
                                                  "Game.Scripts.Cooking.Step22GreaseDough");
  engine::describe<Step22GreaseDough>()
      .field("gravyBoatController", &Step22GreaseDough::gravyBoatController)
      .field("pizzasDatabase", &Step22GreaseDough::pizzasDatabase)
      .field("pizzaCenter", &Step22GreaseDough::pizzaCenter)
      .field("waterDrop", &Step22GreaseDough::waterDrop);
}

}  // namespace

void RegisterPizzaStepTypes() {
  RegisterKitchenTools();
  RegisterSteps();
}

}  // namespace Game::Scripts
