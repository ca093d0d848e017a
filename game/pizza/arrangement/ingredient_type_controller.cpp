/*
 * Carries one ingredient icon from active to complete and announces its taps and completion. The
 * two events are shared by every icon through the engine's module state, so a listener subscribes
 * once and learns from the argument which icon raised them. Prepare must come first, because a tap
 * raises nothing until it has made the icon active.
 */
#include "game/pizza/arrangement/ingredient_type_controller.hpp"

#include "engine/core/engine.hpp"
#include "game/pizza/kit/player_activity.hpp"

namespace Game::Scripts::Cooking::Controller {

namespace {

struct State {
  explicit State(engine::Engine&) {}
  engine::Event<IngredientTypeController&> selected;
  engine::Event<IngredientTypeController&> complete;
};

State& StateOf() { return engine::Engine::current().module_state<State>(); }

}  // namespace

engine::Event<IngredientTypeController&>& IngredientTypeController::IngredientTypeSelected() {
  return StateOf().selected;
}

engine::Event<IngredientTypeController&>& IngredientTypeController::IngredientTypeComplete() {
  return StateOf().complete;
}

// Removal has to be given handlers equal to those that were added, or the old ones stay
// subscribed.
void IngredientTypeController::SubscribeTypeEvents(bool subscribe, const TypeHandler& selected,
                                                   const TypeHandler& complete) {
  if (subscribe) {
    IngredientTypeSelected() += selected;
    IngredientTypeComplete() += complete;
  } else {
    IngredientTypeSelected() -= selected;
    IngredientTypeComplete() -= complete;
  }
}

void IngredientTypeController::Prepare(Pizza::IngredientManager& piece) {
  _ingredientManager = piece.ref_as<Pizza::IngredientManager>();
  if (image) image->set_sprite(piece.GetSprite());
  _isActive = true;
}

void IngredientTypeController::MarkAsComplete() {
  // Cleared before the event is raised: IngredientsTypeManager answers by selecting the first
  // active icon and would otherwise pick this one again.
  _isActive = false;
  if (markAsCompleteImage) markAsCompleteImage->set_active(true);
  IngredientTypeComplete().raise(*this);
}

void IngredientTypeController::IngredientTypeSelect() {
  Vorlo::PlayerActivity::OnPlayerActive();
  if (_isActive) IngredientTypeSelected().raise(*this);
}

}  // namespace Game::Scripts::Cooking::Controller
