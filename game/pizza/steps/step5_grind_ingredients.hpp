#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/arrangement/ingredients_type_manager.hpp"
#include "game/pizza/arrangement/topping_arrangement_controller.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/progress/multiple_visible_positions.hpp"
#include "game/pizza/steps/helper_cooking_step.hpp"

namespace Game::Scripts::Cooking {

// The topping step: the panel of ingredient types opens, the child picks the
// offered type and puts its pieces (or pours it) on the pizza, until every
// ingredient of the recipe lies in place.
class Step5GrindIngredients : public HelperCookingStep {
 public:
  static constexpr float PlateMoveDuration = 0.5F;

  engine::Ref<engine::Transform> pizzaDefaultPosition;
  engine::Ref<Pizza::PizzasManager> pizzasManager;
  engine::Ref<engine::Transform> plate;
  engine::Ref<engine::Transform> plateDefaultPosition;
  engine::Ref<IngredientsTypeManager> typeManager;
  engine::Ref<Controller::SpeciesArrangementController> speciesArrangementController;
  engine::Ref<MultipleVisiblePositions> _nextVisiblePosition;

  void Initiate() override;
  void StartStep() override;
  void ShowTip() override;
  // Closes the type panel.
  void HideDetails() override;

 protected:
  void StepComplete() override;

 private:
  void ActivePanel(bool shown);
  void IngredientTypeSelected(Controller::IngredientTypeController& icon);
  void IngredientTypeComplete(Controller::IngredientTypeController& icon);
  void ShowMoveTip();
  void SubscribePanelOpened(bool subscribe);
  void SubscribeTypes(bool subscribe);
  engine::Delegate<void()> CompleteHandler();

  // No tip until the panel has opened.
  bool _moveTipReady = false;
};

}  // namespace Game::Scripts::Cooking
