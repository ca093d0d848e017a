#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/pizza/arrangement/ingredient_type_controller.hpp"
#include "game/pizza/kit/scroll_view_base.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"
#include "tween/tween.hpp"

namespace Game::Scripts::Cooking {

// The panel of ingredient icons: one per ingredient of the pizza, in the
// order the pizza offers them. It slides in and out; a completed icon
// shrinks away and the next active one is selected; when none is left the
// arrangement is complete.
class IngredientsTypeManager : public Vorlo::ScrollViewBase {
 public:
  static constexpr float HiddenX = -1444.0F;
  static constexpr float IconHideDuration = 0.6F;

  // Both live in the engine's module state: listeners subscribe while enabled.
  static engine::Event<bool>& ActivePanel();
  static engine::Event<>& IngredientsArrangementComplete();

  float moveDuration = 1.0F;
  engine::Ref<engine::ui::RectTransform> viewHolderTransform;
  bool autoPrepare = false;
  engine::Ref<Pizza::PizzasManager> pizzasManager;
  engine::Ref<PlaySoundHelper> soundHelper;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;

  void Initiate();
  void PreparePizzaIngredients();
  void InitiateTypeItems();
  void InstantiateItems() override { InitiateTypeItems(); }
  // Slides the panel in (to (0, 0)) or out, then raises ActivePanel(show).
  void SetPanelActive(bool show);
  // Selects the first icon still active, as a tap on it would.
  void NextTypeController();
  Controller::IngredientTypeController* GetNextTypeController() const;
  bool IsTypeControllerVisible(const Controller::IngredientTypeController& icon) const;
  void IngredientTypeSelected(Controller::IngredientTypeController& /*icon*/) {}
  void IngredientTypeComplete(Controller::IngredientTypeController& icon);

  int ItemsCount() const { return _itemsCount; }
  const std::vector<engine::Ref<Controller::IngredientTypeController>>& TypeControllers() const {
    return _ingredientTypeControllers;
  }

 private:
  void SubscribeIcons(bool subscribe);

  Pizza::PizzaManager* _pizzaManager = nullptr;
  engine::tw::Tween _moveTween;
  int _itemsCount = 0;
  std::vector<engine::Ref<Controller::IngredientTypeController>> _ingredientTypeControllers;
};

}  // namespace Game::Scripts::Cooking
