/*
 * Runs the cake oven's steps and ties finger hints to its spoken lines: when a line ends the hint
 * appears, and the next tap turns it off. The step number becomes 2 after the first tap and 3
 * after the second. DoneSequence opens the door, shows the cake and speaks a last line before it
 * loads the decorating scene.
 */
#include "game/classic/ovens/duhovkatort.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/content/audio/audio_controller_base.hpp"

duhovkatort::State& duhovkatort::Statics() { return engine::Engine::current().module_state<State>(); }

namespace {

void HintsStart() {
  // The hint helpers do nothing when there is no ListFingerObjects instance, so the oven also
  // works without hints.
  if (auto spots = KWO::ListFingerObjects::inst()) spots->StartObject(duhovkatort::kHintSeconds);
}

void HintsNext() {
  if (auto spots = KWO::ListFingerObjects::inst()) spots->NextObject(duhovkatort::kHintSeconds);
}

void HintsOff() {
  if (auto spots = KWO::ListFingerObjects::inst()) spots->TurnOff();
}

}  // namespace

void duhovkatort::SayThenHint(const char* line, void (*hint)()) {
  // The callback runs when the sound completes, and this script may be gone by then; testing the
  // captured ref skips the hint in that case.
  auto alive = ref();
  KWO::AudioController::PlaySound(line, KWO::StreamGroup::FX).OnComplete(KWO::Action([alive, hint] {
    if (alive) hint();
  }));
}

void duhovkatort::StartOven() {
  if (tort) tort->set_active(false);
  classic::Play(formatort, "idle");
  classic::Play(forms, "idle");
  SayThenHint("qz-58", &HintsStart);
}

void duhovkatort::FirstTap() {
  HintsOff();
  classic::Play(miska, "miskakformetort");
  classic::Play(formatort, "tortforma");
}

engine::Coroutine duhovkatort::AfterFirst() {
  // Step and flag are set ahead of the wait, so they already hold while the door delay runs.
  Step() = 2;
  razrnashatie = true;
  KWO::AdsManager::HideSmallBanner();
  const engine::Yield wait = engine::wait_seconds(kDoorDelay);
  co_yield wait;
  classic::Play(dverduhovka, "dver");
  // The hint hangs on the line's completion, so with effects muted neither comes.
  if (!classic::FxMuted()) SayThenHint("qz-45", &HintsNext);
}

engine::Ref<engine::Animator> duhovkatort::SecondTap() {
  HintsOff();
  classic::Play(forms, "formatort11");
  return forms;
}

engine::Coroutine duhovkatort::AfterSecond() {
  Step() = 3;
  razrnashatie = true;
  classic::Play(dverduhovka, "dverzakryt");
  const engine::Yield wait = engine::wait_seconds(kPanelDelay);
  co_yield wait;
  ShowTimerPanel("sizeindicator1");
  classic::SayInFx("qz-60");
}

void duhovkatort::DoneReaction() { classic::Play(indi, "sizeindicatorobr1"); }

engine::Coroutine duhovkatort::DoneSequence() {
  const engine::Yield first = engine::wait_seconds(kDoneDelay);
  co_yield first;
  classic::Play(dverduhovka, "dver");
  // Hidden since StartOven(), the cake appears just as the door animation starts.
  if (tort) tort->set_active(true);
  StopFire();
  const engine::Yield second = engine::wait_seconds(kLineDelay);
  co_yield second;
  const auto line = KWO::Audio::AudioControllerBase::PlayVoice("qz-130", 1, false);
  // Waiting for the time left on the line, not a fixed delay, keeps the scene switch from cutting
  // the voice off.
  const engine::Yield rest = engine::wait_seconds(line.TimeLeft());
  co_yield rest;
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Tort_Decor);
  stop_all_routines();
}
