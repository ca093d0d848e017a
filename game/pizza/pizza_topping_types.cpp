/*
 * Enters dough cutting, the ingredient panel, topping placement and two cooking steps in the
 * engine's type registry. Components get names and bases from Component, fields from describe and
 * callable methods from AddAuthoredMethod; the records nested in the cutting controller go through
 * ValueType instead, as they are data inside a field rather than components. Three bases are named
 * here but entered elsewhere: SimpleDragNDrop and ScrollViewBase by RegisterPizzaToolKitTypes,
 * HelperCookingStep by RegisterPizzaStepTypes.
 */
#include "game/pizza/pizza_topping_types.hpp"

#include "engine/data/describe.hpp"
#include "game/pizza/arrangement/ingredient_type_controller.hpp"
#include "game/pizza/arrangement/ingredients_type_manager.hpp"
#include "game/pizza/arrangement/plate_item_controller.hpp"
#include "game/pizza/arrangement/plate_item_to_pour_controller.hpp"
#include "game/pizza/arrangement/topping_arrangement_controller.hpp"
#include "game/pizza/cutting/cooking_cutting_controller.hpp"
#include "game/pizza/pizza_component_registration.hpp"
#include "game/pizza/steps/step2_cut_dough.hpp"
#include "game/pizza/steps/step5_grind_ingredients.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace Game::Scripts {

namespace {

using Forvantel::Assets::GameData::Scripts::Cooking::Cutting::CookingCuttingController;

// Works from the inside out: the Dot record, the Pizza record that encloses it, then the
// controller that encloses both. Dough is a local alias for the controller's nested Pizza, which
// is a different thing from the Game::Scripts::Pizza namespace.
void RegisterCutting() {
  using Dough = CookingCuttingController::Pizza;
  // The registered names write the C++ nesting with dots, so CookingCuttingController::Pizza::Dot
  // gets the short name CookingCuttingController.Pizza.Dot, with the outer types included rather
  // than Dot alone.
  ValueType<Dough::Dot>("CookingCuttingController.Pizza.Dot",
                        "Forvantel.Assets.GameData.Scripts.Cooking.Cutting.CookingCuttingController.Pizza.Dot");
  engine::describe<Dough::Dot>().field("isActive", &Dough::Dot::isActive).field("position", &Dough::Dot::position);
  ValueType<Dough>("CookingCuttingController.Pizza",
                   "Forvantel.Assets.GameData.Scripts.Cooking.Cutting.CookingCuttingController.Pizza");
  engine::describe<Dough>().field("doughID", &Dough::doughID).field("dots", &Dough::dots);
  const auto& cutter = Component<CookingCuttingController>(
      "CookingCuttingController", "Forvantel.Assets.GameData.Scripts.Cooking.Cutting.CookingCuttingController");
  engine::describe<CookingCuttingController>()
      .field("lineRenderer", &CookingCuttingController::lineRenderer)
      .field("dotsCenter", &CookingCuttingController::dotsCenter)
      .field("doughDatabase", &CookingCuttingController::doughDatabase)
      .field("pizzaDatabase", &CookingCuttingController::pizzaDatabase)
      .field("dotPoolName", &CookingCuttingController::dotPoolName)
      .field("doughSpriteRenderer", &CookingCuttingController::doughSpriteRenderer)
      .field("selectedDoughSpriteRenderer", &CookingCuttingController::selectedDoughSpriteRenderer)
      .field("knife", &CookingCuttingController::knife)
      .field("knifeDefaultPosition", &CookingCuttingController::knifeDefaultPosition)
      .field("knifeOutPosition", &CookingCuttingController::knifeOutPosition)
      .field("knifeAnimation", &CookingCuttingController::knifeAnimation)
      .field("knifeIdleAnimation", &CookingCuttingController::knifeIdleAnimation)
      .field("knifeCutAnimation", &CookingCuttingController::knifeCutAnimation);
  // HideDough and MoveKnifeOut are also method names on the roller and the pizza knife; the
  // TypeInfo passed first decides which type each entry belongs to.
  KWO::AddAuthoredMethod(cutter, "HideDough", &CookingCuttingController::HideDough);
  KWO::AddAuthoredMethod(cutter, "MoveKnifeOut", &CookingCuttingController::MoveKnifeOut);
  KWO::AddAuthoredMethod(cutter, "ResetDots", &CookingCuttingController::ResetDots);
}

// The icon is a plain component with no base, while the panel extends the scroll list base, so the
// panel's authored fields are split between this entry and that of ScrollViewBase.
void RegisterIngredientPanel() {
  using Cooking::IngredientsTypeManager;
  using Cooking::Controller::IngredientTypeController;
  const auto& icon = Component<IngredientTypeController>("IngredientTypeController",
                                                         "Game.Scripts.Cooking.Controller.IngredientTypeController");
  engine::describe<IngredientTypeController>()
      .field("image", &IngredientTypeController::image)
      .field("markAsCompleteImage", &IngredientTypeController::markAsCompleteImage);
  KWO::AddAuthoredMethod(icon, "IngredientTypeSelect", &IngredientTypeController::IngredientTypeSelect);
  KWO::AddAuthoredMethod(icon, "MarkAsComplete", &IngredientTypeController::MarkAsComplete);
  const auto& panel = Component<IngredientsTypeManager, Vorlo::ScrollViewBase>(
      "IngredientsTypeManager", "Game.Scripts.Cooking.IngredientsTypeManager");
  // scrollRect, contentPanel, itemPrefab and the other list fields are left out because
  // ScrollViewBase describes them; ShowScrollView is likewise entered there.
  engine::describe<IngredientsTypeManager>()
      .field("moveDuration", &IngredientsTypeManager::moveDuration)
      .field("viewHolderTransform", &IngredientsTypeManager::viewHolderTransform)
      .field("autoPrepare", &IngredientsTypeManager::autoPrepare)
      .field("pizzasManager", &IngredientsTypeManager::pizzasManager)
      .field("soundHelper", &IngredientsTypeManager::soundHelper);
  KWO::AddAuthoredMethod(panel, "SetPanelActive", &IngredientsTypeManager::SetPanelActive);
  KWO::AddAuthoredMethod(panel, "NextTypeController", &IngredientsTypeManager::NextTypeController);
}

// The arrangement controller has a prefab field for each kind of plate item: plateItemPrefab and
// plateItemToPourPrefab. None of the three types adds an authored method, so no TypeInfo is kept.
void RegisterArrangement() {
  using namespace Cooking::Controller;
  Component<PlateItemController, Helpers::SimpleDragNDrop>("PlateItemController",
                                                           "Game.Scripts.Cooking.Controller.PlateItemController");
  engine::describe<PlateItemController>().field("soundHelper", &PlateItemController::soundHelper);
  // Shares its base with PlateItemController but does not derive from it, so the soundHelper field
  // described above does not carry over to this type.
  Component<PlateItemToPourController, Helpers::SimpleDragNDrop>(
      "PlateItemToPourController", "Game.Scripts.Cooking.Controller.PlateItemToPourController");
  engine::describe<PlateItemToPourController>()
      .field("brushController", &PlateItemToPourController::brushController)
      .field("greaseController", &PlateItemToPourController::greaseController)
      .field("drawPoint", &PlateItemToPourController::drawPoint);
  Component<SpeciesArrangementController>("SpeciesArrangementController",
                                          "Game.Scripts.Cooking.Controller.SpeciesArrangementController");
  engine::describe<SpeciesArrangementController>()
      .field("ingredientTargetColor", &SpeciesArrangementController::ingredientTargetColor)
      .field("pizzasManager", &SpeciesArrangementController::pizzasManager)
      .field("plateItemPrefab", &SpeciesArrangementController::plateItemPrefab)
      .field("plateItemToPourPrefab", &SpeciesArrangementController::plateItemToPourPrefab)
      .field("ingredientToPourPosition", &SpeciesArrangementController::ingredientToPourPosition)
      .field("ingredientOutPosition", &SpeciesArrangementController::ingredientOutPosition)
      .field("spawnPlatePos", &SpeciesArrangementController::spawnPlatePos)
      .field("indicatorPanel", &SpeciesArrangementController::indicatorPanel)
      .field("platePoints", &SpeciesArrangementController::platePoints);
}

// Both steps name HelperCookingStep as their base and leave its registration to
// RegisterPizzaStepTypes, so that its entry is made in one place.
void RegisterSteps() {
  using namespace Cooking;
  Component<Step2CutDough, HelperCookingStep>("Step2CutDough", "Game.Scripts.Cooking.Step2CutDough");
  engine::describe<Step2CutDough>().field("cuttingController", &Step2CutDough::cuttingController);
  Component<Step5GrindIngredients, HelperCookingStep>("Step5GrindIngredients",
                                                      "Game.Scripts.Cooking.Step5GrindIngredients");
  // The last string keeps the member's leading underscore; dropping it would register a different
  // name.
  engine::describe<Step5GrindIngredients>()
      .field("pizzaDefaultPosition", &Step5GrindIngredients::pizzaDefaultPosition)
      .field("pizzasManager", &Step5GrindIngredients::pizzasManager)
      .field("plate", &Step5GrindIngredients::plate)
      .field("plateDefaultPosition", &Step5GrindIngredients::plateDefaultPosition)
      .field("typeManager", &Step5GrindIngredients::typeManager)
      .field("speciesArrangementController", &Step5GrindIngredients::speciesArrangementController)
      .field("_nextVisiblePosition", &Step5GrindIngredients::_nextVisiblePosition);
}

}  // namespace

// No function here registers a base class that another one uses, so the four calls do not depend
// on each other's order; the base classes come from the tool kit and step groups instead.
void RegisterPizzaToppingTypes() {
  RegisterCutting();
  RegisterIngredientPanel();
  RegisterArrangement();
  RegisterSteps();
}

}  // namespace Game::Scripts
