/*
 * Packs the pizza through a chain of a drag, an animation and two delays. A successful drop calls
 * ClosePizzaBox, which triggers the closing animation after 2.4 s; when that ends, PizzaBoxClosed
 * plays the final line and finishes the step another 2.4 s later. From drop to finish it therefore
 * takes 4.8 s plus the animation.
 */
#include "game/pizza/steps/step9_put_pizza_into_box.hpp"

#include <memory>
#include <string>

#include "engine/core/errors.hpp"
#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/kit/q_virtual.hpp"
#include "game/pizza/sound/audio_helper.hpp"
#include "game/shell/tutorials/swipe.hpp"

namespace Game::Scripts::Cooking {

void Step9PutPizzaIntoBox::Initiate() {
  Pizza::PizzaManager* pizza = pizzasManager->GetPizzaToCook();
  auto* drag = pizza ? pizza->object().get_component<Helpers::SimpleDragNDrop>() : nullptr;
  // A missing pizza and a pizza without a drag component end alike: the exception leaves before
  // BecomeCurrentHelper, so the step never becomes the current helper.
  if (!drag) throw engine::NullReferenceError("Step9PutPizzaIntoBox: Pizza not found!");
  _pizzaDragController = drag->ref_as<Helpers::SimpleDragNDrop>();
  BecomeCurrentHelper();
}

engine::Ref<engine::Transform> Step9PutPizzaIntoBox::PizzaTransform() const {
  return _pizzaDragController->transform().ref_as<engine::Transform>();
}

void Step9PutPizzaIntoBox::StartStep() {
  _pizzaDragController->SetTargetObject(boxCenter->object().ref());
  const auto self = ref_as<Step9PutPizzaIntoBox>();
  // The id is kept because a lambda listener can only be removed by it, in ClosePizzaBox.
  _closeListener = _pizzaDragController->DragSuccessComplete.add_listener([self] {
    if (self) self->ClosePizzaBox();
  });
  _pizzaDragController->SetActive(true);
  RaiseActiveHelper();
  ShowTip();
}

void Step9PutPizzaIntoBox::ShowTip() {
  if (!_pizzaDragController) return;
  // Silences whatever is playing, so the packing hint does not talk over it.
  PlayerHelperManager::GetVoiceController().StopPlaying();
  const engine::Ref<engine::Transform> pizza = PizzaTransform();
  PlayerHelperManager::ShowVoiceTimedHint(std::string(AudioHelper::PackPizzaIntoBox), pizza,
                                          std::make_shared<KWO_Tutorials::Swipe>(pizza, boxCenter));
}

void Step9PutPizzaIntoBox::ClosePizzaBox() {
  StopTip();
  RaiseInactiveHelper();
  // Removed at the first success, so another drop cannot schedule a second closing.
  _pizzaDragController->DragSuccessComplete.remove_listener(_closeListener);
  const engine::Ref<engine::Animator> box = pizzaBoxAnimator;
  // Only the animator is captured, so the box still closes if this step is gone by then. The delay
  // ignores the time scale and runs on while the game is slowed or paused.
  Vorlo::QVirtual::DelayedCall(
      Delay2,
      [box] {
        if (box) box->set_trigger(CloseBox);
      },
      /*ignoreTimeScale=*/true);
}

void Step9PutPizzaIntoBox::PizzaBoxClosed() {
  VoiceController& voice = PlayerHelperManager::GetVoiceController();
  voice.StopPlaying();
  voice.PlayVoice(std::string(AudioHelper::GratePizzaIsReady));
  const auto self = ref_as<Step9PutPizzaIntoBox>();
  Vorlo::QVirtual::DelayedCall(
      Delay2,
      [self] {
        if (self) self->StepComplete();
      },
      /*ignoreTimeScale=*/true);
}

void Step9PutPizzaIntoBox::StepComplete() {
  FinishStep();
}

}  // namespace Game::Scripts::Cooking
