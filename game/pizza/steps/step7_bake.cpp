/*
 * Takes the pizza through the oven in two drags with a timed ride between them. PutOnConveyor
 * waits for the first drop, RideThroughOven moves the pizza, belt and camera, and RideEnded leads
 * to TakeOffConveyor, which waits for the second drop and then Finish. Both drags share one drag
 * controller and one DragComplete event, so each phase removes its own handler before the next
 * adds another. _showTipAction follows the phase, so ShowTip gives the hint for the current drag.
 */
#include "game/pizza/steps/step7_bake.hpp"

#include <memory>
#include <string>

#include "engine/log/log.hpp"
#include "game/pizza/cooking/camera_controller.hpp"
#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/kit/q_virtual.hpp"
#include "game/pizza/sound/audio_helper.hpp"
#include "game/shell/tutorials/swipe.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Cooking {

namespace {

// Drops the depth, so camera targets made from a world position have z 0.
engine::Vector3 Flat(engine::Vector3 point) { return {point.x, point.y, 0.0F}; }

}  // namespace

engine::Delegate<void()> Step7Bake::Handler(void (Step7Bake::*method)()) {
  return engine::Delegate<void()>::member(this, method, life_token());
}

void Step7Bake::awake() {
  if (bakePizza) bakePizza->set_active(false);
}

void Step7Bake::Initiate() {
  // Both references are cleared first, so a repeated Initiate cannot go on with the pizza of an
  // earlier run.
  _pizza = {};
  _pizzaDragController = {};
  if (Pizza::PizzaManager* pizza = pizzasManager->GetPizzaToCook()) {
    _pizza = pizza->ref_as<Pizza::PizzaManager>();
    if (auto* drag = pizza->object().get_component<Helpers::SimpleDragNDrop>()) {
      _pizzaDragController = drag->ref_as<Helpers::SimpleDragNDrop>();
    }
  } else {
    engine::log_error("Step7_Bake.Initiate: Pizza not found!");
  }
  BecomeCurrentHelper();
}

void Step7Bake::StartStep() {
  RaiseCookStepStart();
  PutOnConveyor();
}

engine::Ref<engine::Transform> Step7Bake::PizzaTransform() const {
  return _pizzaDragController->transform().ref_as<engine::Transform>();
}

void Step7Bake::PutOnConveyor() {
  // Chosen before the helper is raised, so a tip asked for from then on already belongs to this
  // drag.
  _showTipAction = &Step7Bake::ShowIntoOvenTip;
  RaiseActiveHelper();
  _pizzaDragController->SetTargetObject(pizzaLeftPosition->object().ref());
  _pizzaDragController->SetActive(true);
  _pizzaDragController->DragComplete.add(Handler(&Step7Bake::RideThroughOven));
  (this->*_showTipAction)();
}

void Step7Bake::RideThroughOven() {
  // The second drag raises the same event; with this handler still attached, dropping the pizza at
  // the end place would start another ride.
  _pizzaDragController->DragComplete.remove(Handler(&Step7Bake::RideThroughOven));
  RaiseInactiveHelper();
  // The target is relative to where the belt is now: from local x 0 with a step of 3 it slides to
  // 3, and a further ride would go on to 6. The pizza's move below has the same duration and
  // linear easing, so the two run in step.
  Vorlo::QVirtual::DoLocalMoveX(conveyor, conveyor->local_position().x + conveyorStepX, pizzaMovingDuration, false)
      .ease(engine::tw::Ease::Linear);
  if (soundHelper) soundHelper->PlaySound(true);
  if (bakePizza) bakePizza->set_active(true);
  PlayerHelperManager::GetVoiceController().PlayVoice(std::string(AudioHelper::LittleWait));
  const engine::Ref<engine::Transform> pizza = PizzaTransform();
  const auto self = ref_as<Step7Bake>();
  // The callbacks hold references and test them, since the pizza or this step may be gone before
  // the tween ends.
  engine::tw::move_x(pizza, pizzaRightPosition->position().x, pizzaMovingDuration)
      .ease(engine::tw::Ease::Linear)
      .on_update([pizza] {
        if (pizza) CameraController::MoveCamera(Flat(pizza->position()));
      })
      .on_complete([self] {
        if (self) self->RideEnded();
      });
}

void Step7Bake::RideEnded() {
  // The belt's tween is separate from the pizza's, so it is ended here rather than left to finish
  // by itself.
  engine::tw::kill_target(conveyor, false);
  if (soundHelper) soundHelper->Stop();
  TakeOffConveyor();
  const engine::Vector3 pizza = PizzaTransform()->position();
  const engine::Vector3 end = pizzaEndPosition->position();
  // Aims the camera midway between pizza and end place, so the coming drag is centred: from x 4 to
  // x 10 gives 7. The z passed is half the depth difference between the two.
  const engine::Vector3 halfway = pizza + (end - pizza) * 0.5F;
  CameraController::MoveCamera({halfway.x, halfway.y, (end.z - pizza.z) * 0.5F});
}

void Step7Bake::TakeOffConveyor() {
  _showTipAction = &Step7Bake::ShowOutOfOvenTip;
  RaiseActiveHelper();
  (this->*_showTipAction)();
  _pizzaDragController->SetTargetObject(pizzaEndPosition->object().ref());
  _pizzaDragController->SetActive(true);
  _pizzaDragController->DragComplete.add(Handler(&Step7Bake::Finish));
}

void Step7Bake::Finish() {
  _pizzaDragController->DragComplete.remove(Handler(&Step7Bake::Finish));
  if (_pizza) _pizza->SetHotParticlesActive(false);
  StepComplete();
  // The camera moves after the step has been reported finished, so this target is set later than
  // any set while finishing.
  CameraController::MoveCamera(Flat(pizzaEndPosition->position()));
}

void Step7Bake::ShowTip() {
  (this->*_showTipAction)();
}

void Step7Bake::ShowIntoOvenTip() {
  ShowPizzaTip(AudioHelper::PutPizzaInOven, pizzaLeftPosition);
}

void Step7Bake::ShowOutOfOvenTip() {
  ShowPizzaTip(AudioHelper::GetPizzaFromOven, pizzaEndPosition);
}

void Step7Bake::ShowPizzaTip(std::string_view key, const engine::Ref<engine::Transform>& place) {
  if (!_pizzaDragController) return;
  const engine::Ref<engine::Transform> pizza = PizzaTransform();
  PlayerHelperManager::ShowVoiceTimedHint(std::string(key), pizza,
                                          std::make_shared<KWO_Tutorials::Swipe>(pizza, place));
}

void Step7Bake::StepComplete() {
  RaiseInactiveHelper();
  FinishStep();
}

}  // namespace Game::Scripts::Cooking
