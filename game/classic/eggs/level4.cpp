/*
 * Runs the cooking as a step counter, deystvie, that goes from 1 to 6. In steps 1, 2, 3 and 5 a
 * tap on the right object closes the tap lock razrnashatie, starts an animation and leaves it to
 * the Wait coroutine to advance the counter after a delay. Step 4 takes no taps: update drives Fry
 * until its timer runs out. Step 6 loads the next scene. Say, WaitSound and RepeatSound chain a
 * spoken instruction to a repeating reminder, which the next accepted tap cancels.
 */
#include "game/classic/eggs/level4.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"
#include "service/content/audio/audio_controller_base.hpp"

namespace {

// RepeatSound starts the timer and StopRepeatSound cancels it by this same string, which is also
// the name of the method that speaks the reminder.
constexpr const char* kReminder = "PlayVoiceByName";

// The instruction each step value waits for and then repeats.
const char* WaitLine(int step) {
  switch (step) {
    case 1: return "qz-66";
    case 2: return "qz-67";
    case 3: return "qz-68";
    case 4: return "qz-69";
    default: return nullptr;
  }
}

void WithHints(void (KWO::ListFingerObjects::*action)(float), float seconds) {
  if (auto list = KWO::ListFingerObjects::inst()) (list.get()->*action)(seconds);
}

void HintsOff() {
  if (auto list = KWO::ListFingerObjects::inst()) list->TurnOff();
}

void Trigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
  if (animator) animator->set_trigger(trigger);
}

}  // namespace

level4::State& level4::Statics() { return engine::Engine::current().module_state<State>(); }

void level4::start() {
  classic::Play(VimmsAnimator, "idle");
  for (const auto* animator : {&EgsAnimator, &OilAnimator, &OilkapliAnimator, &EgsVnutriAnimator, &ScovorodaAnimator}) {
    classic::Play(*animator, "idle");
  }
  classic::Play(SolAnimator, "solidle");
  // The counter lives in engine module state, not in this object, so it is set here; its default
  // of 0 matches no step.
  Statics().deystvie = 1;
  razrnashatie = true;
  timercolor = 1;
  egsact = true;
  playsound = true;
  if (classic::FxMuted()) {
    idle.activrandomanimate = true;
  } else {
    KWO::AudioController::PlaySound("qz-65", KWO::StreamGroup::FX);
    Trigger(VimmsAnimator, "idle_talk");
    start_routine(engine::routine(Opening()));
  }
  if (auto list = KWO::ListFingerObjects::inst()) list->Call(0, list->_secondsToActivateHelpFinger);
}

engine::Coroutine level4::Opening() {
  const float length = classic::ClipLength("qz-65");
  if (length <= 0) co_return;
  const engine::Yield wait = engine::wait_seconds(length);
  co_yield wait;
  Trigger(VimmsAnimator, "idle");
  if (classic::FxMuted()) co_return;
  Say("qz-66");
  RepeatSound("qz-66");
}

void level4::Say(const char* line) {
  // On false from SayInFx neither the talking animation nor the reminder is started.
  if (!classic::SayInFx(line)) return;
  Trigger(VimmsAnimator, "idle_talk");
  start_routine(engine::routine(WaitSound()));
}

engine::Coroutine level4::WaitSound() {
  // The step is read before the wait, so the line repeated later is the one that belonged to this
  // step even if the counter moves on meanwhile.
  const int step = Statics().deystvie;
  const char* line = WaitLine(step);
  if (!line) co_return;
  const engine::Yield wait = engine::wait_seconds(classic::ClipLength(line));
  co_yield wait;
  RepeatSound(line);
  Trigger(VimmsAnimator, "idle");
  if (step == 1) idle.activrandomanimate = true;
}

void level4::RepeatSound(const std::string& name) {
  _repeatSoundName = name;
  // The random 0 to 4 seconds stay in the field, so the interval builds up from one instruction to
  // the next: 10 with draws of 3 and 1 becomes 13, then 14. The + 1 is there because range leaves
  // out its upper bound.
  _soundHelperRepeatTime += static_cast<float>(engine::Engine::current().random().range(0, kReminderSpread + 1));
  invoke_repeating(kReminder, _soundHelperRepeatTime, _soundHelperRepeatTime);
}

void level4::StopRepeatSound() { cancel_invoke(kReminder); }

void level4::PlayVoiceByName() {
  idle.activrandomanimate = false;
  Trigger(VimmsAnimator, "idle_talk");
  // The voice can finish after this object is gone, so the callback tests the reference before it
  // touches any member.
  auto alive = ref_as<level4>();
  KWO::Audio::AudioControllerBase::PlayVoice(_repeatSoundName, 1, false).OnComplete(KWO::Action([alive] {
    if (!alive) return;
    Trigger(alive->VimmsAnimator, "idle");
    alive->idle.activrandomanimate = true;
  }));
}

void level4::fixed_update() {
  if (active && nameanim) timeanim = nameanim->current_state_info(0).length;
}

void level4::update() {
  if (_isGameEnd) return;
  if (VimmsAnimator) idle.Step(*VimmsAnimator, classic::FrameTime(), MascotIdle::Timer::Stops);
  auto& step = Statics().deystvie;
  // Each frame of the lead-in starts another Wait here. The first to pass it sets _isGameEnd,
  // which stops update and makes the others return, so the scene is switched once.
  if (step == 6) start_routine(engine::routine(Wait()));
  // Fry raised colorb in an earlier frame. Moving on to step 5 also reopens the taps, closed since
  // the salt was taken.
  if (colorb) {
    ++step;
    razrnashatie = true;
    colorb = false;
  }
  if (step == 4) Fry();
  HandleTap();
}

void level4::Fry() {
  if (playsound) {
    playsound = false;
    KWO::AudioController::PlaySound("frying", KWO::StreamGroup::FX);
  }
  timercolor += classic::FrameTime();
  if (timercolor <= kFriedAt) {
    if (auto* sprite = egs1 ? egs1->get_component<engine::SpriteRenderer>() : nullptr) {
      // timercolor starts at 1, so frying lasts about 5 s and alpha climbs by a sixth each second:
      // at 3.4 the floor is 3, and 3 * 42.5 / 255 = 0.5.
      sprite->color = {1, 1, 1, std::floor(timercolor) * kAlphaStep / 255};
    }
    return;
  }
  colorb = true;
  if (!egsact) return;
  egsact = false;
  // The counter is still 4 here, the value WaitLine maps to this line; update raises it on its
  // next run.
  Say("qz-69");
}

void level4::HandleTap() {
  if (!classic::PointerWentDown()) return;
  auto* hit = classic::PointerHitObject();
  // A tap that is early or on the wrong object returns before TakeTap, so the hints and the
  // reminder carry on.
  if (!hit || !razrnashatie) return;
  switch (Statics().deystvie) {
    case 1:
      if (hit->name() != "масло") return;
      TakeTap(OilAnimator);
      if (OilAnimator) OilAnimator->apply_root_motion = false;
      classic::Play(OilAnimator, "masloksckovorode");
      WithHints(&KWO::ListFingerObjects::NextObject, kHintAfterPour);
      break;
    case 2:
      if (!hit->compare_tag("egs")) return;
      TakeTap(EgsAnimator);
      classic::Play(EgsAnimator, "egsscovoroda");
      WithHints(&KWO::ListFingerObjects::NextObject, kHintAfterPour);
      break;
    case 3:
      if (hit->name() != "солонка") return;
      TakeTap(EgsAnimator);
      classic::Play(SolAnimator, "solscovoroda");
      WithHints(&KWO::ListFingerObjects::NextObject, kHintAfterSalt);
      break;
    case 5:
      if (hit->name() != "сковорода") return;
      TakeTap(ScovorodaAnimator);
      classic::Play(ScovorodaAnimator, "egstotarelka");
      break;
    default:
      return;
  }
  start_routine(engine::routine(Wait()));
}

void level4::TakeTap(const engine::Ref<engine::Animator>& waits_on) {
  HintsOff();
  StopRepeatSound();
  razrnashatie = false;
  nameanim = waits_on;
  active = true;
}

engine::Coroutine level4::Wait() {
  // The lead-in gives fixed_update time to refresh timeanim from the animator set by TakeTap,
  // before steps 1 and 3 wait for that length.
  const engine::Yield lead_in = engine::wait_seconds(kWaitLeadIn);
  co_yield lead_in;
  auto& step = Statics().deystvie;
  switch (step) {
    case 1: {
      const engine::Yield pour = engine::wait_seconds(timeanim);
      co_yield pour;
      if (OilkapliAnimator) OilkapliAnimator->speed = kOilDropsSpeed;
      classic::Play(OilkapliAnimator, "oilkapliscovoroda");
      KWO::AudioController::PlaySound("oil", KWO::StreamGroup::FX);
      const engine::Yield drops = engine::wait_seconds(kOilDrops);
      co_yield drops;
      classic::Play(OilkapliAnimator, "idle");
      classic::Play(OilAnimator, "oilscovorodanazad");
      StepEnd("qz-67");
      break;
    }
    case 2: {
      // Step 2 uses fixed times instead of timeanim: the inner egg starts 0.1 + 2 = 2.1 s after
      // the tap, and the next tap is accepted after 4.1 s.
      const engine::Yield in_pan = engine::wait_seconds(kEggInside);
      co_yield in_pan;
      classic::Play(EgsVnutriAnimator, "egsscovorodavnutri");
      const engine::Yield settle = engine::wait_seconds(kEggInside);
      co_yield settle;
      StepEnd("qz-68");
      break;
    }
    case 3: {
      const engine::Yield salt = engine::wait_seconds(timeanim);
      co_yield salt;
      // The tap lock stays closed here, because step 4 runs without taps and update opens it when
      // frying is over.
      ++step;
      break;
    }
    case 5: {
      const engine::Yield serve = engine::wait_seconds(kServe);
      co_yield serve;
      if (egs2) egs2->set_active(true);
      ++step;
      break;
    }
    case 6: {
      if (_isGameEnd) co_return;
      _isGameEnd = true;
      const engine::Yield end = engine::wait_seconds(kEndDelay);
      co_yield end;
      KWO::SceneLoader::SwitchToScene(KWO::Scenes::Egg_Decor);
      break;
    }
    default:
      break;
  }
}

void level4::StepEnd(const char* line) {
  // The counter goes up before Say, because WaitSound picks its line by the step: leaving step 1
  // gives 2, which maps to the same "qz-67" that is passed in.
  ++Statics().deystvie;
  razrnashatie = true;
  Say(line);
}
