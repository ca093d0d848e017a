/*
 * Supplies the cupcake oven's steps to OvenCore: setup, a tap on the bowl, a tap on the tray, the
 * timer panel and the ending. Steps play animations and spoken lines, and VoiceRoutine waits a
 * line out before it makes the next object pulse. The step number sits in module state, set to 2
 * after the first tap and 3 after the second.
 */
#include "game/classic/ovens/duhovka.hpp"

#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/test_scaling.hpp"

duhovka::State& duhovka::Statics() { return engine::Engine::current().module_state<State>(); }

namespace {

void SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
  for (const auto& item : objects) {
    if (item) item->set_active(active);
  }
}

KWO::TestScaling* ScalingOf(const engine::Ref<engine::Animator>& animator) {
  return animator ? animator->object().get_component<KWO::TestScaling>() : nullptr;
}

}  // namespace

void duhovka::StartOven() {
  if (protven) protven->set_enabled(false);
  for (const auto& dough : testovforme) classic::Play(dough, "idle");
  SetActive(kp, false);
  idle.activrandomanimate = false;
  // The bowl's pulse and the random idle are started by the routine behind Say(), so with effects
  // muted neither begins here.
  if (classic::FxMuted()) return;
  zapolnimform = true;
  Say("qz-44");
}

void duhovka::Say(const char* line) {
  // When SayInFx returns false, the talk animation and the routine are both left out, along with
  // what the routine does after the line.
  if (!classic::SayInFx(line)) return;
  if (VimmsaAnimator) VimmsaAnimator->set_trigger("idle_talk");
  start_routine(engine::routine(VoiceRoutine(line)));
}

// The coroutine keeps only the pointer across its wait, so the text must outlive it, as the string
// literals passed here do.
engine::Coroutine duhovka::VoiceRoutine(const char* line) {
  const engine::Yield wait = engine::wait_seconds(classic::ClipLength(line));
  co_yield wait;
  if (VimmsaAnimator) VimmsaAnimator->set_trigger("idle");
  // The view makes the tests below compare text; == on two char pointers would compare addresses.
  const std::string_view said = line;
  if (said == "qz-44") {
    zapolnimform = false;
    engine::log_info("1");
    idle.activrandomanimate = true;
    if (auto* bowl = ScalingOf(miska)) bowl->isScaling = true;
  } else if (said == "qz-45") {
    if (auto* tray = ScalingOf(protven)) tray->isScaling = true;
    engine::log_info("12");
  } else {
    engine::log_info("31");
  }
}

void duhovka::BeforeDigits() {
  if (!VimmsaAnimator) return;
  // Step() can clear the flag, so its old value is kept to log just the change from true to false.
  const bool armed = idle.activrandomanimate;
  idle.Step(*VimmsaAnimator, classic::FrameTime(), MascotIdle::Timer::Restarts);
  if (armed && !idle.activrandomanimate) engine::log_info("yes");
}

void duhovka::FirstTap() {
  if (auto* bowl = ScalingOf(miska)) bowl->CorrectClick();
  classic::Play(miska, "miskakforme");
  for (const auto& dough : testovforme) classic::Play(dough, "tform");
}

engine::Coroutine duhovka::AfterFirst() {
  razrnashatie = true;
  classic::Play(dverduhovka, "dver");
  if (!classic::FxMuted()) {
    // Say() is not used because this line goes through SayInVoice; the trigger and the routine,
    // which later makes the tray pulse, are therefore started by hand.
    classic::SayInVoice("qz-45");
    if (VimmsaAnimator) VimmsaAnimator->set_trigger("idle_talk");
    start_routine(engine::routine(VoiceRoutine("qz-45")));
  }
  Step() = 2;
  // Nothing is awaited, but co_return is what makes this body a coroutine, as its return type
  // needs.
  co_return;
}

engine::Ref<engine::Animator> duhovka::SecondTap() {
  if (auto* tray = ScalingOf(protven)) tray->CorrectClick();
  // StartOven() disabled this animator, so it is enabled again before its clip is played.
  if (protven) protven->set_enabled(true);
  classic::Play(protven, "protven");
  return protven;
}

engine::Coroutine duhovka::AfterSecond() {
  razrnashatie = true;
  classic::Play(dverduhovka, "dverzakryt");
  const engine::Yield wait = engine::wait_seconds(kPanelDelay);
  co_yield wait;
  ShowTimerPanel("sizeindicator");
  Say("qz-46");
  Step() = 3;
}

void duhovka::DoneReaction() {
  // Swaps the two sets: kp has been hidden since StartOven().
  SetActive(kp, true);
  SetActive(tes, false);
  classic::Play(indi, "sizeindicatorobr");
}

engine::Coroutine duhovka::DoneSequence() {
  const engine::Yield first = engine::wait_seconds(kDoneDelay);
  co_yield first;
  classic::Play(dverduhovka, "dver");
  StopFire();
  // The same delay runs twice, so the door opens after 2 seconds and the scene changes after 4.
  const engine::Yield second = engine::wait_seconds(kDoneDelay);
  co_yield second;
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Keks_Decor);
}
