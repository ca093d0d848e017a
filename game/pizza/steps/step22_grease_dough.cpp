/*
 * Runs the sauce step around the gravy boat's events. Initiate subscribes to dragging, StartStep
 * prepares the drawing for the chosen pizza, and the completed drawing ends the step. A member
 * pointer holds the hint that fits the moment, take the boat or move it, and the drag handlers
 * switch it. So ShowTip and StartStep needn't know the drag state.
 */
#include "game/pizza/steps/step22_grease_dough.hpp"

#include <memory>
#include <string>

#include "engine/core/errors.hpp"
#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/sound/audio_helper.hpp"
#include "game/shell/tutorials/pose_primitives.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"

namespace Game::Scripts::Cooking {

namespace {

constexpr int kEndless = -1;

// Stops the line playing now and speaks `key`.
void SayInstead(std::string_view key) {
  VoiceController& voice = PlayerHelperManager::GetVoiceController();
  voice.StopPlaying();
  voice.PlayVoice(std::string(key));
}

}  // namespace

engine::Delegate<void()> Step22GreaseDough::CompleteHandler() {
  return engine::Delegate<void()>::member(this, &Step22GreaseDough::StepComplete, life_token());
}

// One method adds and removes the same three handlers, which keeps both directions in step. The
// delegates are rebuilt on each call and match because they name the same object and methods.
void Step22GreaseDough::SubscribeBoat(bool subscribe) {
  if (!gravyBoatController) return;
  Controller::GravyBoatController& boat = *gravyBoatController;
  const auto start =
      engine::Delegate<void()>::member(this, &Step22GreaseDough::GravyBoatDragStart, life_token());
  const auto end =
      engine::Delegate<void(bool)>::member(this, &Step22GreaseDough::GravyBoatDragEnd, life_token());
  const auto draw =
      engine::Delegate<void(float)>::member(this, &Step22GreaseDough::GravyBoatDraw, life_token());
  if (subscribe) {
    boat.DragStart.add(start);
    boat.DragEnd.add(end);
    // The draw event belongs to a separate controller, which is checked on its own because the
    // boat may be there without it.
    if (boat.DrawController()) boat.DrawController()->Draw.add(draw);
  } else {
    boat.DragStart.remove(start);
    boat.DragEnd.remove(end);
    if (boat.DrawController()) boat.DrawController()->Draw.remove(draw);
  }
}

void Step22GreaseDough::Initiate() {
  // Must be set before StartStep or ShowTip, since both call through this pointer.
  _showTipAction = &Step22GreaseDough::ShowTakeTip;
  BecomeCurrentHelper();
  SubscribeBoat(true);
}

void Step22GreaseDough::StartStep() {
  if (!pizzasDatabase)
    throw engine::NullReferenceError("Step2_2_GreaseDough.StartStep: Pizzas database is null!");
  // The drawing is set up for the chosen pizza before its completion event is subscribed to and
  // before the boat is made active.
  gravyBoatController->InitiateDrawing(pizzasDatabase->FindPizza(PrefsHelper::GetPizzaIDToCook()));
  gravyBoatController->DrawController()->DrawComplete.add(CompleteHandler());
  gravyBoatController->isActive = true;
  RaiseCookStepStart();
  RaiseActiveHelper();
  (this->*_showTipAction)();
}

void Step22GreaseDough::ShowTip() {
  (this->*_showTipAction)();
}

// The finger is tied to the boat, while the move hint points at the pizza's centre.
void Step22GreaseDough::ShowTakeTip() {
  if (!gravyBoatController) return;
  SayInstead(AudioHelper::PutSauceOnTheDough);
  const engine::Ref<engine::Transform> boat = gravyBoatController->transform().ref_as<engine::Transform>();
  auto hold = std::make_shared<KWO_Tutorials::TapNHold>(boat);
  hold->SetLoops(kEndless);
  hold->SetParent(boat);
  PlayerHelperManager::ShowFinger({std::move(hold)}, kEndless);
}

void Step22GreaseDough::ShowMoveTip() {
  SayInstead(AudioHelper::MoveGravyBoatAtTheDough);
  auto wipe = std::make_shared<KWO_Tutorials::Wipe>(pizzaCenter);
  wipe->SetLoops(kEndless);
  wipe->SetParent(pizzaCenter);
  PlayerHelperManager::ShowFinger({std::move(wipe)}, kEndless);
}

void Step22GreaseDough::GravyBoatDragStart() {
  // Idle hints are off during the drag, so the move hint is shown directly here.
  RaiseInactiveHelper();
  _showTipAction = &Step22GreaseDough::ShowMoveTip;
  ShowMoveTip();
}

void Step22GreaseDough::GravyBoatDragEnd(bool /*success*/) {
  // The hint is switched before the helpers are raised, so a tip asked for in response is already
  // the one for taking the boat.
  _showTipAction = &Step22GreaseDough::ShowTakeTip;
  RaiseActiveHelper();
}

void Step22GreaseDough::GravyBoatDraw(float /*progress*/) {
  // Sauce landing on the dough shows that the child has understood, so the finger goes away
  // whatever the progress.
  StopTip();
}

void Step22GreaseDough::StepComplete() {
  if (gravyBoatController && gravyBoatController->DrawController()) {
    gravyBoatController->DrawController()->DrawComplete.remove(CompleteHandler());
  }
  // The drag handlers go before the finish is reported, so later drags no longer change this
  // step's hints.
  SubscribeBoat(false);
  RaiseInactiveHelper();
  FinishStep();
}

void Step22GreaseDough::ClearData() {
  HelperCookingStep::ClearData();
  // Also covers a step that is cleared before its drawing was completed.
  SubscribeBoat(false);
}

}  // namespace Game::Scripts::Cooking
