/*
 * Drives the frying scene through deystivie: 1 and 2 wait for the bowl, 3 pours, 4 sends the bowl
 * back, 5 cooks, 6 is a good flip and 0 a stuck pancake. Presses start bowl animations, and Wait
 * raises the step when each has played; from step 3 on, update() moves things along by summed
 * frame time. Flip reads the strength flags that blinup keeps in shared state, while Cook starts
 * and stops that slider. Spoken lines run beside this, with WaitSound returning the mascot to
 * idle.
 */
#include "game/classic/pancake/plita.hpp"

#include <array>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/pancake/blinup.hpp"
#include "game/classic/pancake/countblin.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "game/shell/tutorials/test_scaling.hpp"
#include "service/core/utils/utils.hpp"

namespace {

constexpr const char* kBowl = "миска";

void PlayEffect(const char* name) { KWO::AudioController::PlaySound(name, KWO::StreamGroup::FX); }

}  // namespace

void plita::awake() {
  // The smoke must be off at first: WaitSound takes playing smoke as the sign that the burning
  // line is being spoken.
  if (dum) dum->stop();
}

void plita::start() {
  talkp = true;
  classic::KeepScreenAwake();
  soundst = true;
  blinzg = false;
  classic::Play(miska, "idle");
  if (miska) {
    if (auto* pulse = miska->object().get_component<KWO::TestScaling>()) pulse->isScaling = true;
  }
  classic::Play(blin, "idle");
  deystivie = 1;
  actpertr = actper = active = activeperevorot = false;
  razrnashatie = true;
  ShowCount();
  if (!classic::FxMuted()) {
    PlayEffect("qz-10");
    if (VimsaAnimator) VimsaAnimator->set_trigger("idle_talk");
    start_routine(engine::routine(WaitSound()));
    // Cleared only after WaitSound is started, because that routine tests soundst to tell that the
    // opening line is playing.
    soundst = false;
  }
  // Random idle animations stay off until WaitSound turns them on after the opening line.
  idle.activrandomanimate = false;
}

void plita::ShowCount() {
  if (tcount) tcount->set_text(std::to_string(countblin::count()));
}

void plita::Say(const char* line) {
  // Without a spoken line there is nothing to wait for, so the mascot doesn't start talking
  // either.
  if (!classic::SayInFx(line)) return;
  if (VimsaAnimator) VimsaAnimator->set_trigger("idle_talk");
  start_routine(engine::routine(WaitSound()));
}

void plita::update() {
  if (VimsaAnimator) idle.Step(*VimsaAnimator, classic::FrameTime(), MascotIdle::Timer::Restarts);
  // Presses come before the step checks, so a good flip starts Normbrosok in the same frame.
  if (classic::PointerWentDown()) HandlePress();
  if (deystivie == 6 && !_isGameEnded) {
    // The step stays at 6 until the scene changes, so this latch keeps the ending from starting
    // again each frame.
    _isGameEnded = true;
    start_routine(engine::routine(Normbrosok()));
  }
  if (deystivie == 3) Pour();
  if (deystivie == 4) {
    classic::Play(miska, "miskavozvrat");
    // Set before Say, because WaitSound recognises this line by step 5. Pour's last frame falls
    // through all of this: step 3 becomes 4, then 5, and Cook runs at once.
    deystivie = 5;
    start_routine(engine::routine(ShowHelpFinger()));
    Say("qz-11");
  }
  if (deystivie == 5) Cook();
}

void plita::fixed_update() {
  if (active && nameanim) timeanim = nameanim->current_state_info(0).length;
}

void plita::HandlePress() {
  auto* hit = classic::PointerHitObject();
  if (hit && hit->name() == kBowl && razrnashatie && deystivie == 1) FirstBowlTap();
  // FirstBowlTap clears razrnashatie, so one press can't count as both taps.
  if (hit && hit->name() == kBowl && razrnashatie && deystivie == 2) SecondBowlStep();
  if (deystivie == 5 && activeperevorot) Flip();
}

void plita::FirstBowlTap() {
  active = true;
  if (auto* pulse = miska ? miska->object().get_component<KWO::TestScaling>() : nullptr) {
    pulse->_isClicked = true;
    pulse->StopScaling();
  }
  classic::Play(miska, "miskakskovorode");
  razrnashatie = false;
  nameanim = miska;
  start_routine(engine::routine(Wait()));
  if (_isOneClickDough && miska) {
    // Stands in for the second tap. No step is set here: the Wait started above raises it to 2,
    // and the one SecondBowlStep starts raises it to 3.
    classic::Later(*this, KWO::Utils::GetClipLength(*miska, "miskakskovorode"), [this] { SecondBowlStep(); });
  }
}

void plita::SecondBowlStep() {
  classic::Play(miska, "miskanaklon");
  razrnashatie = false;
  nameanim = miska;
  start_routine(engine::routine(Wait()));
}

void plita::Flip() {
  auto& slider = blinup::Statics();
  // Freezes the slider before its flags are read.
  slider.stop = true;
  if (slider.nedobros) {
    classic::Play(blin, "nedobros");
    slider.stop = false;
    Say("qz-13");
    PlayEffect("miss");
    // Step 5 goes on with less cooking time: a weak flip at 6 s puts the pancake back to 4 s, so
    // burning at 8 s comes two seconds later.
    timecolorblin -= kWeakFlipTakesBack;
  } else if (slider.norm) {
    classic::Play(blin, "normbros");
    nameanim = blin;
    deystivie = 6;
    ++countblin::count();
    engine::log_info("count = " + std::to_string(countblin::count()));
    classic::Play(TextSize, "sizetext");
    ShowCount();
    PlayEffect("miss");
    slider.stop = true;
  } else if (slider.perebros) {
    classic::Play(blin, "perebros");
    // No step check answers to 0, so cooking stops while Waitperebros counts down to the restart;
    // the pancake isn't counted.
    deystivie = 0;
    start_routine(engine::routine(Waitperebros()));
    slider.stop = true;
    Say("qz-14");
    const std::array<std::string, 2> sounds{"miss", "pancake stuck"};
    KWO::AudioController::PlaySound(sounds, KWO::StreamGroup::FX);
  }
}

void plita::Pour() {
  classic::Play(miska, "miskanalivat");
  classic::Play(blin, "nalivblin");
  razrnashatie = false;
  nameanim = miska;
  // Adds up frame time, so pouring lasts 3 s at any frame rate.
  timenalivat += classic::FrameTime();
  if (timenalivat >= kPourSeconds) {
    classic::Play(miska, "maiksanaklonnazad");
    deystivie = 4;
  }
}

void plita::Cook() {
  if (sli) sli->set_active(true);
  timecolorblin += classic::FrameTime();
  const float t = timecolorblin;
  auto& slider = blinup::Statics();
  // Between the ranges nothing changes. From 2.5 s to 5 s the slider stays as it was left, and
  // from 7 s to 8 s a flip is still open, because only Burn clears activeperevorot.
  if (t >= kBrownFrom && t < kBrownUntil) {
    slider.stop = true;
    classic::Play(blin, "colorblin");
  } else if (t >= kFlipFrom && t < kFlipUntil) {
    // actper is set once the line before this one has been waited out, so the flip hint can't cut
    // into it. Say comes before actper is cleared because WaitSound tests both flags.
    if (actper) {
      actpertr = true;
      Say("qz-12");
      actper = false;
    }
    activeperevorot = true;
    slider.stop = false;
  } else if (t >= kBurnFrom && t < kReloadAt) {
    Burn();
  } else if (t >= kReloadAt && !_isReload) {
    _isReload = true;
    ReloadScene();
  }
}

void plita::Burn() {
  blinup::Statics().stop = true;
  if (dum && !dum->is_playing()) dum->play();
  activeperevorot = false;
  classic::Play(blin, "blinzgorel");
  // Burn runs on every frame from 8 s to 15 s; the latch keeps the line and the sound to one go.
  if (!blinzg) {
    Say("qz-15");
    blinzg = true;
    PlayEffect("burned");
  }
}

void plita::ReloadScene() {
  // A second press while the reload's transition runs asks nothing more.
  if (KWO::SceneLoaderBase::IsLoadingLevel()) return;
  // Ends pending routines of this scene, which could otherwise ask for a scene change or move the
  // step during the reload.
  stop_all_routines();
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Blin_Bake);
}

engine::Coroutine plita::Wait() {
  // Gives the new animation time to become current and fixed_update time to store its length in
  // timeanim.
  const engine::Yield lead_in = engine::wait_seconds(0.1);
  co_yield lead_in;
  const engine::Yield wait = engine::wait_seconds(timeanim);
  co_yield wait;
  razrnashatie = true;
  // The step rises only now, so the next bowl press counts only after the animation has played.
  ++deystivie;
}

engine::Coroutine plita::ShowHelpFinger() {
  const engine::Yield before = engine::wait_seconds(3);
  co_yield before;
  if (_helpFinger) _helpFinger->set_active(true);
  const engine::Yield shown = engine::wait_seconds(1);
  co_yield shown;
  if (_helpFinger) _helpFinger->set_active(false);
}

engine::Coroutine plita::Normbrosok() {
  const engine::Yield flip = engine::wait_seconds(3);
  co_yield flip;
  classic::Play(blin, "gotovblin");
  const engine::Yield ready = engine::wait_seconds(2);
  co_yield ready;
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Blin_Decor);
}

engine::Coroutine plita::Waitperebros() {
  const engine::Yield stuck = engine::wait_seconds(3);
  co_yield stuck;
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Blin_Bake);
}

// Works out from the scene's flags which line is playing and waits for its length. The tests run
// in order, so one call may pass through several of them.
engine::Coroutine plita::WaitSound() {
  const auto line_wait = [](const char* line) -> engine::Yield { return engine::wait_seconds(classic::ClipLength(line)); };
  if (soundst) {
    const engine::Yield wait = line_wait("qz-10");
    co_yield wait;
    if (VimsaAnimator) VimsaAnimator->set_trigger("idle");
    idle.activrandomanimate = true;
    soundst = false;
  }
  if (deystivie == 5 && talkp) {
    engine::log_info("2ss");
    const engine::Yield wait = line_wait("qz-11");
    co_yield wait;
    if (VimsaAnimator) VimsaAnimator->set_trigger("idle");
    // Lets this branch finish once, and actper then allows Cook to give the flip hint.
    talkp = false;
    actper = true;
  }
  if (actper && actpertr) {
    engine::log_info("222ss");
    const engine::Yield wait = line_wait("qz-12");
    co_yield wait;
    if (VimsaAnimator) VimsaAnimator->set_trigger("idle");
  }
  const auto& slider = blinup::Statics();
  // Pointers, not copies: each flag is read when its turn comes, after any wait before it.
  for (const auto& [flag, line] : {std::pair{&slider.nedobros, "qz-13"}, std::pair{&slider.perebros, "qz-14"}}) {
    if (!*flag) continue;
    const engine::Yield wait = line_wait(line);
    co_yield wait;
    if (VimsaAnimator) VimsaAnimator->set_trigger("idle");
  }
  if (dum && dum->is_playing()) {
    const engine::Yield wait = line_wait("qz-15");
    co_yield wait;
    if (VimsaAnimator) VimsaAnimator->set_trigger("idle");
  }
}
