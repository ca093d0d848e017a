/*
 * Runs the topping step on events from the ingredient panel and its type icons. Initiate places
 * the plate and pizza and subscribes, StartStep opens the panel, and the first opening offers a
 * type and unlocks the move tip. Choosing or completing a type then restores the helper, until the
 * arrangement-complete event calls StepComplete. The events come from static accessors rather than
 * from this object, so StepComplete has to take every handler off again.
 */
#include "game/pizza/steps/step5_grind_ingredients.hpp"

#include <memory>
#include <string>

#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/sound/audio_helper.hpp"
#include "game/shell/tutorials/swipe.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Cooking {

namespace {

using Controller::IngredientTypeController;
using TypeHandler = IngredientTypeController::TypeHandler;

}  // namespace

engine::Delegate<void()> Step5GrindIngredients::CompleteHandler() {
  return engine::Delegate<void()>::member(this, &Step5GrindIngredients::StepComplete, life_token());
}

void Step5GrindIngredients::SubscribePanelOpened(bool subscribe) {
  const auto handler = engine::Delegate<void(bool)>::member(this, &Step5GrindIngredients::ActivePanel, life_token());
  if (subscribe) {
    IngredientsTypeManager::ActivePanel() += handler;
  } else {
    IngredientsTypeManager::ActivePanel() -= handler;
  }
}

void Step5GrindIngredients::SubscribeTypes(bool subscribe) {
  IngredientTypeController::SubscribeTypeEvents(
      subscribe, TypeHandler::member(this, &Step5GrindIngredients::IngredientTypeSelected, life_token()),
      TypeHandler::member(this, &Step5GrindIngredients::IngredientTypeComplete, life_token()));
}

void Step5GrindIngredients::Initiate() {
  // The plate glides to its place in half a second, while the pizza below is put in its place at
  // once.
  if (plate && plateDefaultPosition) engine::tw::move(plate, plateDefaultPosition->position(), PlateMoveDuration);
  Pizza::PizzaManager* pizza = pizzasManager ? pizzasManager->GetPizzaToCook() : nullptr;
  if (pizza != nullptr && pizzaDefaultPosition) pizza->transform().set_position(pizzaDefaultPosition->position());
  if (typeManager) typeManager->PreparePizzaIngredients();
  BecomeCurrentHelper();
  // Subscribed before StartStep opens the panel, because ActivePanel does the work that follows
  // that opening.
  SubscribePanelOpened(true);
  SubscribeTypes(true);
}

void Step5GrindIngredients::StartStep() {
  RaiseCookStepStart();
  if (typeManager) typeManager->SetPanelActive(true);
  IngredientsTypeManager::IngredientsArrangementComplete() += CompleteHandler();
  if (_nextVisiblePosition) _nextVisiblePosition->SetTransformByIndex(0);
}

void Step5GrindIngredients::ActivePanel(bool shown) {
  // Closing the panel also arrives here, with false, and must not use up the subscription.
  if (!shown) return;
  // Only the first opening counts: with the handler gone, a later reopening does not call
  // NextTypeController or repeat the voice line.
  SubscribePanelOpened(false);
  if (typeManager) typeManager->NextTypeController();
  PlayerHelperManager::GetVoiceController().PlayVoice(std::string(AudioHelper::ChooseTheIngredients));
  _moveTipReady = true;
  RaiseActiveHelper();
}

void Step5GrindIngredients::IngredientTypeSelected(IngredientTypeController& /*icon*/) {
  _moveTipReady = true;
  OnRestoreHelper();
}

void Step5GrindIngredients::IngredientTypeComplete(IngredientTypeController& /*icon*/) { OnRestoreHelper(); }

void Step5GrindIngredients::ShowTip() {
  if (_moveTipReady) ShowMoveTip();
}

void Step5GrindIngredients::ShowMoveTip() {
  engine::SceneObject* item = speciesArrangementController ? speciesArrangementController->GetAnyItem() : nullptr;
  // Without a piece to move or a place to move it to, the tip is skipped, voice included.
  if (item == nullptr || !pizzaDefaultPosition) return;
  const auto tool = item->transform().ref_as<engine::Transform>();
  PlayerHelperManager::ShowVoiceTimedHint(std::string(AudioHelper::MoveTheIngredient), tool,
                                          std::make_shared<KWO_Tutorials::Swipe>(tool, pizzaDefaultPosition), true);
}

void Step5GrindIngredients::StepComplete() {
  // In a normal run ActivePanel has already removed this handler; the call here covers a step that
  // completes before the panel has opened.
  SubscribePanelOpened(false);
  IngredientsTypeManager::IngredientsArrangementComplete() -= CompleteHandler();
  SubscribeTypes(false);
  RaiseInactiveHelper();
  FinishStep();
}

void Step5GrindIngredients::HideDetails() {
  if (typeManager) typeManager->SetPanelActive(false);
}

}  // namespace Game::Scripts::Cooking
