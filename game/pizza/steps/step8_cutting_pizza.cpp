/*
 * Hands the slicing over to the knife controller and waits for its CuttingComplete event. Initiate
 * subscribes, StartStep gives the voice line and tip before arming the knife, and StepComplete
 * undoes both the subscription and the arming before it finishes the step.
 */
#include "game/pizza/steps/step8_cutting_pizza.hpp"

#include <memory>
#include <string>

#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/sound/audio_helper.hpp"
#include "game/shell/tutorials/swipe.hpp"

namespace Game::Scripts::Cooking {

engine::Delegate<void()> Step8CuttingPizza::CompleteHandler() {
  return engine::Delegate<void()>::member(this, &Step8CuttingPizza::StepComplete, life_token());
}

void Step8CuttingPizza::Initiate() {
  // Subscribed ahead of StartStep, so the handler is in place before the knife can be used.
  cuttingKnifeController->CuttingComplete.add(CompleteHandler());
  BecomeCurrentHelper();
}

void Step8CuttingPizza::StartStep() {
  PlayerHelperManager::GetVoiceController().PlayVoice(std::string(AudioHelper::CutPizzaIntoPieces));
  RaiseActiveHelper();
  ShowTip();
  cuttingKnifeController->SetActive(true);
}

void Step8CuttingPizza::ShowTip() {
  if (!cuttingKnifeController) return;
  PlayerHelperManager::GetVoiceController().PlayVoice(std::string(AudioHelper::UseKnifeAndChooseWayToCut));
  const engine::Ref<engine::Transform> knife = cuttingKnifeController->transform().ref_as<engine::Transform>();
  // The swipe starts at the knife's own transform, so the gesture begins where the knife is and
  // leads to the pizza.
  PlayerHelperManager::ShowVoiceTimedHint(std::string(AudioHelper::ToCutFreeKnife), knife,
                                          std::make_shared<KWO_Tutorials::Swipe>(knife, pizzaCenter));
}

void Step8CuttingPizza::StepComplete() {
  RaiseInactiveHelper();
  cuttingKnifeController->CuttingComplete.remove(CompleteHandler());
  // The knife disarms itself before it raises CuttingComplete; repeating it here keeps it disarmed
  // however StepComplete is reached.
  cuttingKnifeController->SetActive(false);
  FinishStep();
}

}  // namespace Game::Scripts::Cooking
