/*
 * Drives a dough level from tap to tap and on to the final wiping. A level calls StartKit once and
 * then the per-frame parts it needs. HandleTaps matches a press with the table entry for Step(),
 * PlayStep locks further taps through razrnashatie, and Wait runs the entry's follow-up after the
 * animation. Waitvimmsa then advances the counter and unlocks taps. Waits share nameanim and
 * timeanim, which fixed_update keeps current.
 */
#include "game/classic/dough/dough_level_kit.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "game/classic/dough/hint_arrow_statics.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

namespace {

constexpr const char* kStepEndState = "joy_2_footOUT 0";
constexpr float kSpongeReturn = 0.2F;
const engine::Vector3 kSpongeGrip{-0.25F, 0.25F, 0};

void SetSpeed(const engine::Ref<engine::Animator>& animator, float speed) {
  if (animator) animator->speed = speed;
}

bool Visible(const engine::Ref<engine::SpriteRenderer>& drop) {
  return drop && drop->object().active_in_hierarchy();
}

}  // namespace

void DoughLevelKit::awake() {
  if (testo) {
    auto* blend = testo->get_component<DoughColourBlend>();
    auto* renderer = testo->get_component<engine::SpriteRenderer>();
    if (blend && renderer) {
      blend->dough = renderer->ref_as<engine::Renderer>();
      blend->target = aColor;
    }
  }
}

bool DoughLevelKit::Paused() const { return KWO::PauseManager::pauseState(); }

void DoughLevelKit::StartKit(const char* first_line) {
  const std::array<std::string, 1> mix{"mixit"};
  spoonMixSound = KWO::Audio::AudioControllerBase::Play(mix).Loop(true).Start();
  // The loop is started and paused at once, so that StrokeSound only has to toggle the pause.
  spoonMixSound.Pause(true);
  auto& prompts = EventSoundController::Statics();
  prompts.IsAddFurther = true;
  prompts.IsAddFurtherShugar = true;
  classic::KeepScreenAwake();
  // A wrong count is only logged; SplashFollowUp and WipeDrops check the list's real size as well
  // as kDrops before indexing.
  if (kapli.size() != kDrops) {
    engine::log_error(object().scene().name() + ": the splash needs exactly three drops, the scene has " +
                      std::to_string(kapli.size()));
  }
  IdleIngredients();
  classic::Play(mloshka, "idle");
  classic::Play(testonalivat, "idle");
  classic::Play(cam, "idle");
  if (mloshkaSprite) mloshkaSprite->set_enabled(false);
  if (gubka) gubka->set_active(false);
  // The step must be set before Say below, because WaitSound reads it to choose the line to wait
  // for.
  Step() = 1;
  ArrowTimer() = true;
  Missed() = false;
  razrnashatie = true;
  naklon = true;
  // When muted, the random idles start now; otherwise WaitSound turns them on after the wait for
  // step 1.
  if (classic::FxMuted()) {
    idle.activrandomanimate = true;
  } else {
    Say(first_line);
  }
  if (gubka) startPos = gubka->transform().position();
}

void DoughLevelKit::Say(const char* line) {
  if (!classic::SayInFx(line)) return;
  if (vimsaAnim) vimsaAnim->set_trigger("idle_talk");
  start_routine(engine::routine(WaitSound()));
}

// The wait lasts as long as WaitLine's clip for the step at entry, not the line given to Say. The
// step is kept across the wait, so AfterLineWait gets the old number even if the counter has moved
// on.
engine::Coroutine DoughLevelKit::WaitSound() {
  const int step = Step();
  const char* line = WaitLine(step);
  if (!line) co_return;
  const engine::Yield wait = engine::wait_seconds(classic::ClipLength(line));
  co_yield wait;
  if (vimsaAnim) vimsaAnim->set_trigger("idle");
  if (step == 1) idle.activrandomanimate = true;
  AfterLineWait(step);
}

void DoughLevelKit::IdleRule() {
  if (vimsaAnim) idle.Step(*vimsaAnim, classic::FrameTime(), MascotIdle::Timer::Stops);
}

void DoughLevelKit::fixed_update() {
  if (active && nameanim) timeanim = nameanim->current_state_info(0).length;
}

// Null means the step is not in the table. The first match wins, and the pointer refers into the
// level's own table, which must outlive its use.
const DoughLevelKit::TapStep* DoughLevelKit::StepFor(int step) const {
  for (const auto& entry : TapSteps()) {
    if (entry.step == step) return &entry;
  }
  return nullptr;
}

void DoughLevelKit::HandleTaps() {
  if (!classic::PointerWentDown() || Paused()) return;
  auto* hit = classic::PointerHitObject();
  if (!hit) return;
  const auto* step = StepFor(Step());
  const bool first = !TapSteps().empty() && step == &TapSteps().front();
  const bool on_target = step && step->tag && (hit->compare_tag(step->tag) || hit->name() == step->tag);
  // The first step's tap is accepted once, through deymuka. While razrnashatie is false a press is
  // neither a hit nor a miss.
  if (on_target && razrnashatie && (!first || deymuka)) {
    if (first) deymuka = false;
    PlayStep(*step);
    return;
  }
  if (razrnashatie && activepodskazka) ReportMiss();
}

void DoughLevelKit::PlayStep(const TapStep& step) {
  if (step.destroys) classic::DestroyNamed(step.destroys);
  for (const auto& [animator, state] : step.plays) classic::Play(*animator, state);
  razrnashatie = false;
  ArrowTimer() = false;
  StepTapped(step.step);
  WaitOn(*step.waitOn);
}

void DoughLevelKit::WaitOn(const engine::Ref<engine::Animator>& animator) {
  nameanim = animator;
  active = true;
  start_routine(engine::routine(Wait(false)));
}

void DoughLevelKit::StartStepEnd() { start_routine(engine::routine(Waitvimmsa())); }

// The lead-in gives fixed_update time to store the length of the newly played state before
// timeanim is read. The step is looked up only after it, so the counter must not move in between.
engine::Coroutine DoughLevelKit::Wait(bool splash) {
  const engine::Yield lead_in = engine::wait_seconds(kWaitLeadIn);
  co_yield lead_in;
  if (splash) {
    const engine::Yield splash_wait = engine::wait_seconds(timeanim);
    co_yield splash_wait;
    SplashFollowUp();
    co_return;
  }
  const int step = Step();
  const auto* entry = StepFor(step);
  if (!entry) co_return;
  if (entry->followUp == FollowUp::Split) {
    const float first = SplitSeconds(step);
    const engine::Yield split_wait = engine::wait_seconds(first);
    co_yield split_wait;
    SplitMiddle(step);
    // With timeanim 3 s and a first part of 1 s, SplitMiddle runs 1.1 s after the start and
    // SplitEnd at 3.1 s, lead-in included.
    const engine::Yield rest = engine::wait_seconds(timeanim - first);
    co_yield rest;
    SplitEnd(step);
    FinishStep(step);
    co_return;
  }
  if (entry->waitFactor > 0) {
    const engine::Yield step_wait = engine::wait_seconds(entry->waitFactor * timeanim);
    co_yield step_wait;
  }
  StepFollowUp(step);
}

// The step must have a table entry, which Wait has checked. AllowPour leaves the counter alone:
// the step ends only when the level calls EndPour.
void DoughLevelKit::StepFollowUp(int step) {
  const auto* entry = StepFor(step);
  if (entry->followUp == FollowUp::AllowPour) {
    activeacceler = true;
    ArrowTimer() = true;
    return;
  }
  if (entry->followUp == FollowUp::Custom) {
    CustomFollowUp(step);
    return;
  }
  FinishStep(step);
}

void DoughLevelKit::FinishStep(int step) {
  const auto* entry = StepFor(step);
  if (entry->setsArrowTimer) ArrowTimer() = true;
  classic::Play(vimsaAnim, kStepEndState);
  StartStepEnd();
  const char* line = entry->closingLine;
  if (!line) return;
  if (ClosingLineDelay() > 0) {
    // Only the pointer is captured, so the table's text must still exist when the delay is over.
    classic::Later(*this, ClosingLineDelay(), [this, line] { Say(line); });
  } else {
    Say(line);
  }
}

engine::Coroutine DoughLevelKit::Waitvimmsa() {
  const engine::Yield wait = engine::wait_seconds(kStepEndWait);
  co_yield wait;
  // The hook still sees the finished step's number. Taps are unlocked after the increment, so a
  // press cannot match the old step again.
  BeforeStepAdvance();
  ++Step();
  razrnashatie = true;
  ArrowTimer() = true;
}

// Arms the arrow's missed-tap pulse and restarts its timer. Clearing activepodskazka ignores
// further misses for 4 s, until PodskazEnumerator sets it again.
void DoughLevelKit::ReportMiss() {
  Missed() = true;
  auto& arrow = HintArrowStatics::Get();
  arrow.deyblockmimo = true;
  arrow.timer = 0;
  activepodskazka = false;
  start_routine(engine::routine(PodskazEnumerator()));
}

engine::Coroutine DoughLevelKit::PodskazEnumerator() {
  const engine::Yield wait = engine::wait_seconds(kMissQuiet);
  co_yield wait;
  activepodskazka = true;
}

void DoughLevelKit::StartPourOnPress() {
  // One press latches the pour; it stays on after release until EndPour clears it.
  if (activeacceler && !down && classic::PointerWentDown()) down = true;
}

void DoughLevelKit::EndPour() {
  activeacceler = false;
  down = false;
  timanimat = 0;
  ArrowTimer() = true;
  classic::Play(vimsaAnim, kStepEndState);
  start_routine(engine::routine(Waitvimmsa()));
}

void DoughLevelKit::StopWhisk() {
  SetSpeed(mloshka, 0);
  SetSpeed(testonalivat, 0);
  StrokeSound(false);
  stroking_ = false;
}

void DoughLevelKit::StrokeSound(bool stroking) {
  if (!loshkaAudio) {
    spoonMixSound.Pause(!stroking);
  } else if (!stroking) {
    loshkaAudio->pause();
  } else if (!classic::FxMuted()) {
    loshkaAudio->play();
  }
}

bool DoughLevelKit::SplashHits(const engine::SceneObject& hit) const { return hit.compare_tag("miska"); }

void DoughLevelKit::Whisk() {
  if (!classic::PointerHeld()) {
    StopWhisk();
    return;
  }
  if (Paused() || timeswipe > kWhiskSeconds) return;
  // Holding still freezes the animations and the count, so the 5 s are made up of moving frames
  // only.
  if (engine::input().horizontal_axis() == 0) {
    StopWhisk();
    return;
  }
  SetSpeed(mloshka, 1);
  SetSpeed(testonalivat, 1);
  timeswipe += classic::FrameTime();
  if (!stroking_) {
    StrokeSound(true);
    stroking_ = true;
  }
  // Every stroked frame adds a blend and resets the colour to white, so the tint deepens with the
  // number of live blends: two steps at t = 0.1 leave 0.81 of the way to the target, ten about
  // 0.35.
  if (auto* blend = testo ? testo->get_component<DoughColourBlend>() : nullptr) blend->StartBlend();
  if (timeswipe >= kWhiskSeconds) {
    StopWhisk();
    // Whisking advances the counter directly, without the step-end animation or its 1.1 s wait.
    ++Step();
  }
}

void DoughLevelKit::Splash() {
  if (!classic::PointerWentDown() || Paused() || brizgblock) return;
  auto* hit = classic::PointerHitObject();
  if (!hit || !SplashHits(*hit)) return;
  KWO::AudioController::PlaySound("splash", KWO::StreamGroup::FX);
  SetSpeed(brizg, 2);
  classic::Play(brizg, "brizg");
  kap += 1;
  // Blocks further splashes until SplashFollowUp has shown this one's drop.
  brizgblock = true;
  nameanim = brizg;
  start_routine(engine::routine(Wait(true)));
}

void DoughLevelKit::SplashFollowUp() {
  // kap counts from 1: the second splash shows kapli[1]. Beyond the third no drop appears, but the
  // splash still finishes and unlocks.
  const auto drop = static_cast<std::size_t>(kap);
  if (drop >= 1 && drop <= kDrops && drop <= kapli.size() && kapli[drop - 1]) {
    kapli[drop - 1]->object().set_active(true);
  }
  classic::Play(brizg, "miskaend");
  brizgblock = false;
  ArrowTimer() = true;
}

// Missing and inactive drops both count as hidden, so an empty list gives true.
bool DoughLevelKit::AllDropsHidden() const {
  for (const auto& drop : kapli) {
    if (Visible(drop)) return false;
  }
  return true;
}

void DoughLevelKit::ShowSponge() {
  if (!gubka) return;
  gubka->set_active(true);
  // The colliders under DestroyEnd are removed once, when the sponge first appears, so they no
  // longer take presses.
  if (!sponge_shown_) {
    sponge_shown_ = true;
    for (const auto& item : DestroyEnd) {
      if (!item) continue;
      for (auto* box : item->get_components_in_children<engine::BoxCollider3D>(true)) {
        engine::Engine::current().destroy(*box);
      }
    }
  }
  if (!gubkasound) {
    gubkasound = true;
    Say(SpongeLine());
    isActive = true;
  }
}

void DoughLevelKit::DragSponge() {
  if (!isDraggingSponge || Paused() || !gubka) return;
  // A pointer at (1, 2) puts the sponge at (0.75, 2.25); z is fixed at 0.
  const auto at = classic::PointerWorld(0) + kSpongeGrip;
  gubka->transform().set_position({at.x, at.y, 0});
}

void DoughLevelKit::WipeDrops() {
  if (!gubka) return;
  const auto sponge = gubka->transform().position();
  for (std::size_t i = 0; i < kapli.size() && i < kDrops; ++i) {
    const auto& drop = kapli[i];
    if (!drop || (sponge - drop->transform().position()).magnitude() >= kWipeReach) continue;
    auto& transform = drop->transform();
    const auto scale = transform.local_scale();
    // Shrinking goes by frames in reach, not by time: a drop at 0.25 becomes 0.15, 0.05 and -0.05,
    // and the fourth frame hides it. Hiding also re-arms the wiping sound.
    if (Visible(drop) && scale.x >= 0 && scale.y >= 0) {
      transform.set_local_scale({scale.x - kWipeStep, scale.y - kWipeStep, 0});
      if (soundkap && !classic::FxMuted() && gubkaAudio) {
        gubkaAudio->play();
        soundkap = false;
      }
    } else {
      drop->object().set_active(false);
      soundkap = true;
    }
  }
}

// Call this only once the drops are showing: with all of them hidden, a held pointer ends the
// level at once. Showing comes before the drag test because it sets isActive, which the drag
// needs.
void DoughLevelKit::Sponge() {
  if (classic::PointerHeld()) {
    if (!AllDropsHidden()) ShowSponge();
    if (classic::PointerWentDown() && !Paused() && isActive && gubka &&
        classic::PointerHitObject() == gubka.get()) {
      isDraggingSponge = true;
    }
    DragSponge();
    WipeDrops();
    if (AllDropsHidden()) EndGame();
  }
  if (classic::PointerWentUp() && isDraggingSponge && gubka) {
    isDraggingSponge = false;
    if (SpongeReturns()) engine::tw::move(gubka->transform().ref_as<engine::Transform>(), startPos, kSpongeReturn);
  }
}

void DoughLevelKit::EndGame() {
  // Sponge calls this on every held frame after the last drop is gone; the flag lets DropsWiped
  // run once.
  if (isGameEnded) return;
  isGameEnded = true;
  DropsWiped();
}

void DoughLevelKit::DropsWiped() {
  classic::Later(*this, kEndDelay, [] {
    // The next scene is the enum value after the current one, so the order of KWO::Scenes decides
    // where a level leads.
    const auto next = static_cast<KWO::Scenes>(static_cast<int>(KWO::SceneLoader::GetCurrentScene()) + 1);
    KWO::SceneLoader::SwitchToScene(next);
  });
}
