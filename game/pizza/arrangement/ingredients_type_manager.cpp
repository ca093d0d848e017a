/*
 * Fills the ingredient panel with one icon per ingredient name of the pizza to cook, slides the
 * panel in or out, and leads the player from icon to icon. awake builds the icons when autoPrepare
 * is set; otherwise PreparePizzaIngredients has to be called. Each completed icon comes back
 * through the shared icon event, which selects the next active one and lowers _itemsCount. At zero
 * the arrangement is announced as complete.
 */
#include "game/pizza/arrangement/ingredients_type_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/scroll_view.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Cooking {

namespace {

using Controller::IngredientTypeController;

struct State {
  explicit State(engine::Engine&) {}
  engine::Event<bool> activePanel;
  engine::Event<> arrangementComplete;
};

State& StateOf() { return engine::Engine::current().module_state<State>(); }

}  // namespace

engine::Event<bool>& IngredientsTypeManager::ActivePanel() { return StateOf().activePanel; }

engine::Event<>& IngredientsTypeManager::IngredientsArrangementComplete() { return StateOf().arrangementComplete; }

void IngredientsTypeManager::awake() {
  Initiate();
  if (autoPrepare) PreparePizzaIngredients();
}

void IngredientsTypeManager::start() { SetPanelActive(autoPrepare); }

void IngredientsTypeManager::on_enable() { SubscribeIcons(true); }

void IngredientsTypeManager::on_disable() { SubscribeIcons(false); }

// The handlers are built anew on each call, so removal relies on delegates with the same object
// and method comparing equal.
void IngredientsTypeManager::SubscribeIcons(bool subscribe) {
  using Handler = IngredientTypeController::TypeHandler;
  IngredientTypeController::SubscribeTypeEvents(
      subscribe, Handler::member(this, &IngredientsTypeManager::IngredientTypeSelected, life_token()),
      Handler::member(this, &IngredientsTypeManager::IngredientTypeComplete, life_token()));
}

void IngredientsTypeManager::Initiate() {
  // A duration of zero is treated as not set and becomes one second.
  if (moveDuration == 0.0F) moveDuration = 1.0F;
  Init();
}

void IngredientsTypeManager::PreparePizzaIngredients() {
  // Without a pizzas manager the pizza is null; InitiateTypeItems then makes no icons and logs the
  // warning.
  _pizzaManager = pizzasManager ? pizzasManager->GetPizzaToCook() : nullptr;
  InitiateTypeItems();
}

void IngredientsTypeManager::InitiateTypeItems() {
  int count = 0;
  if (_pizzaManager && itemPrefab && layoutGroup) {
    for (const auto name : _pizzaManager->ExtractIngredientsNames()) {
      Pizza::IngredientManager* piece = _pizzaManager->GetIngredientManagerAny(name);
      if (piece == nullptr) {
        engine::log_info("InitiateTypeItems: Ingredient not found!");
        continue;
      }
      engine::SceneObject* item = engine::instantiate(itemPrefab, *layoutGroup);
      auto* icon = item ? item->get_component<IngredientTypeController>() : nullptr;
      if (icon == nullptr) continue;
      icon->Prepare(*piece);
      Items().push_back(item->ref());
      _ingredientTypeControllers.push_back(icon->ref_as<IngredientTypeController>());
      ++count;
    }
  }
  // Counts only icons really made, since completion waits for this number to reach zero. If three
  // names yield two icons, it is 2 and the second completion ends the arrangement; counting names
  // would leave it stuck at 1.
  _itemsCount = count;
  if (count > 1) ResizeContentPanel();
  if (count == 0) engine::log_warning("InitiateTypeItems: Ingredients types not found!");
}

void IngredientsTypeManager::SetPanelActive(bool show) {
  // Stops a slide still under way, so two tweens do not pull the panel in different directions.
  if (_moveTween.is_active()) _moveTween.kill(false);
  if (!viewHolderTransform) return;
  // Listeners hear of the new state when the slide ends, not when it is asked for; without a view
  // holder there is neither slide nor event.
  _moveTween = engine::tw::anchor_move(viewHolderTransform, {show ? 0.0F : HiddenX, 0.0F}, moveDuration)
                   .on_complete([show] { ActivePanel().raise(show); });
}

// Goes through the icon's own tap method, so listeners cannot tell this choice from a player's
// tap.
void IngredientsTypeManager::NextTypeController() {
  if (IngredientTypeController* next = GetNextTypeController()) next->IngredientTypeSelect();
}

// Icons are tried in the order they were made, so with the first complete and the rest active the
// second is returned; null means none is left.
IngredientTypeController* IngredientsTypeManager::GetNextTypeController() const {
  for (const auto& icon : _ingredientTypeControllers) {
    if (icon && icon->IsActive()) return icon.get();
  }
  return nullptr;
}

bool IngredientsTypeManager::IsTypeControllerVisible(const IngredientTypeController& icon) const {
  const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&icon.transform());
  if (rect == nullptr || !contentPanel || !scrollRect) return false;
  // The icon's place in the viewport is its own offset plus the content's scroll: 300 with the
  // content at -250 gives 50, visible in a 400 wide viewport, while 200 gives -50, not visible.
  // Only this point is tested, not the icon's width.
  const float x = rect->anchored_position().x + contentPanel->anchored_position().x;
  return 0.0F < x && x < scrollRect->viewport_width();
}

void IngredientsTypeManager::IngredientTypeComplete(IngredientTypeController& icon) {
  // The finished icon is already inactive here, so the search passes over it; after the last one
  // nothing is selected.
  NextTypeController();
  --_itemsCount;
  if (soundHelper) soundHelper->PlaySound(false);
  engine::tw::scale(icon.transform().ref_as<engine::Transform>(), 0.0F, IconHideDuration)
      .on_complete([item = icon.object().ref()] {
        // The icon may be destroyed while it shrinks, so the ref is tested before use.
        if (item) item->set_active(false);
      });
  // Raised at once on the last completion, without waiting for the icon's shrink to end.
  if (_itemsCount == 0) IngredientsArrangementComplete().raise();
}

}  // namespace Game::Scripts::Cooking
