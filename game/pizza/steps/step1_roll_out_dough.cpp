/*
 * Runs the rolling step around the roller's completion event: StartStep subscribes and readies the
 * roller, and StepComplete unsubscribes and reports success.
 */
#include "game/pizza/steps/step1_roll_out_dough.hpp"

#include <memory>

#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/sound/audio_helper.hpp"
#include "game/shell/tutorials/pose_primitives.hpp"

namespace Game::Scripts::Cooking {

// Built anew for both adding and removing. The same object and method must go in each time for the
// removal to match.
engine::Delegate<void()> Step1RollOutDough::CompleteHandler() {
  return engine::Delegate<void()>::member(this, &Step1RollOutDough::StepComplete, life_token());
}

void Step1RollOutDough::Initiate() {
  BecomeCurrentHelper();
}

void Step1RollOutDough::StartStep() {
  // Subscribed before the roller becomes active, so that its completion finds a listener.
  rollerController->OnRollerComplete.add(CompleteHandler());
  rollerController->PrepareNActive();
  ShowTip();
  RaiseCookStepStart();
  RaiseActiveHelper();
}

void Step1RollOutDough::ShowTip() {
  if (!rollerController) return;
  const engine::Ref<engine::Transform>& dough = rollerController->DoughTransform();
  auto wipe = std::make_shared<KWO_Tutorials::Wipe>(dough);
  wipe->SetParent(dough);
  PlayerHelperManager::ShowVoiceTimedHint(std::string(AudioHelper::PutTheDoughAndRollItOut),
                                          rollerController->transform().ref_as<engine::Transform>(),
                                          std::move(wipe));
}

void Step1RollOutDough::StepComplete() {
  // The hints are switched off before the finish is reported to the step's listeners.
  RaiseInactiveHelper();
  if (rollerController) rollerController->OnRollerComplete.remove(CompleteHandler());
  FinishStep();
}

void Step1RollOutDough::HideDetails() {
  if (rollerController) rollerController->HideDough();
}

}  // namespace Game::Scripts::Cooking
