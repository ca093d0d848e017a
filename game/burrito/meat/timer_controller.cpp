/*
 * Runs the hob from switching on to leaving the scene. `PowerButton` toggles it until `Centralize`
 * locks that switch and leads the player by voice and finger to the plus button; reaching the
 * longest time points on to the start button. `StartCountdown` then locks the controls, lets the
 * time run down and schedules the exit. The flags `_isPowerHob` and `_startHob` mark these stages,
 * and the operations check them first, so a late tap or delayed hint changes nothing.
 */
#include "game/burrito/meat/timer_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/routine.hpp"
#include "engine/text/number_text.hpp"
#include "game/burrito/meat/cooking_meat_controller.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/content/audio/audio_controller_base.hpp"

namespace Cooking {

namespace {

// In seconds: three steps of 300 make the longest time of 900, which is 15 minutes.
constexpr int kLongest = 900;
constexpr int kStep = 300;
constexpr int kFewestPieces = 5;
constexpr int kSecondsPerMinute = 60;
constexpr float kLineGap = 0.2F;
constexpr float kSecondHintAfter = 2;
constexpr float kLeaveAfter = 2;
constexpr double kTick = 0.5;
constexpr float kPulseScale = 1.3F;
constexpr float kPulseTime = 0.8F;
constexpr int kFriedProgress = 6;
constexpr engine::Vector3 kFingerOffset{0, -1, 0};
enum Target { kPlus = 2, kStart = 3 };

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->set_active(shown);
}

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
  if (button) button->set_interactable(interactable);
}

}  // namespace

void TimerController::update() {
  // 899 seconds show as 14 and 59; values below ten are padded to two digits.
  if (minutesText) minutesText->set_text(engine::text::format_min_digits(givenTime / kSecondsPerMinute, 2));
  if (secondsText) secondsText->set_text(engine::text::format_min_digits(givenTime % kSecondsPerMinute, 2));
}

void TimerController::on_disable() {
  // Stops the pending hint and the skip button's delay or pulse, whichever each handle holds at
  // the time.
  _tweenSound.kill();
  _tweenSkip.kill();
}

void TimerController::ShowFinger(int target) {
  if (!_helpFingerController) return;
  _helpFingerController->HideFinger();
  _helpFingerController->ShowFinger(target, kFingerOffset);
}

void TimerController::HideFinger() {
  if (_helpFingerController) _helpFingerController->HideFinger();
}

void TimerController::SetControls(bool interactable) {
  SetInteractable(plusButton, interactable);
  SetInteractable(minusButton, interactable);
  SetInteractable(startButton, interactable);
}

void TimerController::ShowHob(bool on) {
  SetShown(_onImage, on);
  SetShown(_offImage, !on);
}

// The delayed calls are linked to this timer, so `this` outlives them.
void TimerController::Centralize() {
  // From here on `PowerButton` returns at once, so a full pan can't be switched off.
  _isPowerHob = true;
  HideFinger();
  const auto line = KWO::AudioController::PlaySound("br-qz-131", KWO::StreamGroup::FX);
  _tweenSound = After(*this, line.TimeLeft() + kLineGap, [this] {
    // The player may have started the hob during the wait; the hint would then point at a locked
    // button.
    if (_startHob) return;
    ShowFinger(kPlus);
    SetInteractable(plusButton, true);
    // The same handle now holds the second delay, so `on_disable` still reaches the one that is
    // pending.
    _tweenSound = After(*this, kSecondHintAfter, [this] {
      if (_startHob) return;
      // A sound's end is not linked to this timer as the delayed calls are, so the callback holds
      // a reference and tests it first.
      KWO::AudioController::PlaySound("br-qz-132", KWO::StreamGroup::FX).OnComplete([self = ref_as<TimerController>()] {
        if (!self) return;
        self->_tweenSkip = After(*self, self->_timeSkipGame, [timer = self.get()] { timer->ShowSkipButton(); });
      });
    });
  });
}

void TimerController::ShowSkipButton() {
  SetShown(_skipButton, true);
  if (!_skipButton) return;
  const engine::Ref<engine::Transform> button = _skipButton->transform().ref_as<engine::Transform>();
  // Takes over the handle of the delay that led here, so `on_disable` also ends this endless
  // pulse.
  _tweenSkip = engine::tw::sequence()
                   .append(engine::tw::scale(button, kPulseScale, kPulseTime))
                   .append(engine::tw::scale(button, 1.0F, kPulseTime))
                   .loops(-1, engine::tw::LoopType::Yoyo)
                   .link(ref_as<TimerController>());
}

void TimerController::PowerButton() {
  if (_startHob || _isPowerHob) return;
  if (_isPowerButton) {
    _isPowerButton = false;
    // Switching off discards the time set so far; the next switching on starts from zero.
    givenTime = 0;
    SetControls(true);
    if (_fireImage) _fireImage->set_enabled(false);
    ShowHob(false);
    SetShown(_timer, false);
    if (_particleOilInoilsInAFryingPan) _particleOilInoilsInAFryingPan->stop();
    return;
  }
  ShowHob(true);
  SetShown(_timer, true);
  _isPowerButton = true;
}

void TimerController::IncrementSeconds() {
  if (_startHob) return;
  if (givenTime >= kLongest) {
    givenTime = kLongest;
    HideFinger();
  } else {
    givenTime += kStep;
  }
  // From zero, presses give 300, 600 and 900, and only the third gets past this line to unlock the
  // start button.
  if (givenTime != kLongest) return;
  ShowFinger(kStart);
  SetInteractable(startButton, true);
}

void TimerController::DecrementSeconds() {
  if (_startHob) return;
  givenTime = std::max(0, givenTime - kStep);
  // Start is allowed below the longest time too, even at zero, which `StartCountdown` turns into
  // the full 900.
  SetInteractable(startButton, true);
}

void TimerController::StartCountdown() {
  // With fewer than five pieces in the pan the press is ignored without a sound, and it can be
  // repeated later.
  if (_startHob || !_cookingMeatController || _cookingMeatController->CountMeatPart() < kFewestPieces) return;
  KWO::AudioController::PlaySound("PowerHob", KWO::StreamGroup::FX);
  HideFinger();
  KWO::AudioController::PlaySound("FryMeat", KWO::StreamGroup::FX, 1, true);
  ShowHob(true);
  // Nothing in this class clears the flag, so the hob starts once per timer, and the plus, minus
  // and power buttons stay without effect afterwards.
  _startHob = true;
  if (_fireImage) _fireImage->set_enabled(true);
  if (_particleOilInoilsInAFryingPan) _particleOilInoilsInAFryingPan->play();
  if (givenTime == 0) givenTime = kLongest;
  SetControls(false);
  After(*this, kLeaveAfter, [this] { Decentralize(); });
  object().engine().time().set_time_scale(1);
  start_routine(engine::routine(Countdown()));
}

engine::Coroutine TimerController::Countdown() {
  while (givenTime > 0) {
    // One shown second passes every half second. The exit comes 2 s after the start, so only about
    // four are counted off: 900 gets to roughly 896.
    co_yield engine::wait_seconds(kTick);
    --givenTime;
  }
}

void TimerController::Decentralize() {
  KWO::Audio::AudioControllerBase::StopSound("FryMeat");
  StoreProgress(kFriedProgress);
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Sunsgrita);
}

}  // namespace Cooking
