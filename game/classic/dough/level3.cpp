/*
 * Drives the third dough level, where most of the work lies between the taps. Eggs and sugar
 * follow the common tap table; from the mixer on, rows marked Custom come back through
 * CustomFollowUp, which starts timed callbacks and coroutines. These open flags such as foaming
 * and sifting, or change the step number, and update's switch acts on them in the next frames. The
 * usual path is mixer, foam, flour, sifting, sieve back, whisk and sponge. The sponge case leaves
 * update at once if it ended the game.
 */
#include "game/classic/dough/level3.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/scenes/scene_loader.hpp"

namespace {

// Steps 5 and 8 are named in the class instead, as kAfterFoam and kAfterSifting; a renumbering has
// to cover both places.
constexpr int kMixerStep = 4;
constexpr int kFlourStep = 6;
constexpr int kSiftStep = 7;
constexpr int kWhiskStep = 9;
constexpr int kSpongeStep = 10;

void SetSpeed(const engine::Ref<engine::Animator>& animator, float speed) {
  if (animator) animator->speed = speed;
}

void SetOrder(const engine::Ref<engine::SpriteRenderer>& sprite, int order) {
  if (sprite) sprite->sorting_order = order;
}

void HideSprite(const engine::Ref<engine::Animator>& animator) {
  if (!animator) return;
  if (auto* sprite = animator->object().get_component<engine::SpriteRenderer>()) sprite->set_enabled(false);
}

}  // namespace

void level3::awake() {
  DoughLevelKit::awake();
  if (mukasip) mukasip->stop();
  // The whisk's sprite is looked up from its animator, so mloshkaSprite keeps its earlier value if
  // either is absent.
  auto* whisk = mloshka ? mloshka->object().get_component<engine::SpriteRenderer>() : nullptr;
  if (whisk) mloshkaSprite = whisk->ref_as<engine::SpriteRenderer>();
  using F = FollowUp;
  // Steps 5 and 7 have neither a name nor clips, since code starts their waits. Steps 8 to 10 have
  // no row and are run by update alone.
  steps_ = {
      {1, "egs", {{&egs, "egs1tort"}, {&egsvmiske, "egstort"}}, &egs, 1, F::StepEnd, "qz-5", true, "яйцотень"},
      {2, "egs", {{&egs1, "egs2tort"}, {&egsvmiske1, "egstort1"}}, &egs, 1, F::StepEnd, "qz-4", true, "яйцотень1"},
      {3, "saxar", {{&saxar, "saxarloska"}, {&saxvmiske, "saxar"}}, &saxar, 2, F::StepEnd, "qz-52", true, nullptr},
      {kMixerStep, "миксер", {{&mikser, "mikser"}}, &mikser, 1, F::Custom, nullptr, false, nullptr},
      {kAfterFoam, nullptr, {}, &mikser, 1, F::Custom, nullptr, false, nullptr},
      {kFlourStep, "muka", {{&sitom, "sitokmiske"}}, &sitom, 0, F::Custom, nullptr, false, nullptr},
      {kSiftStep, nullptr, {}, &sitom, 0, F::Custom, nullptr, false, nullptr},
  };
  if (mikser) mikser->apply_root_motion = false;
}

// Steps 4 and 8 hold null inside the table, so a step in range may still have no line.
const char* level3::WaitLine(int step) const {
  static constexpr std::array<const char*, kSpongeStep> kLines = {"qz-5",  "qz-4",  "qz-52",   nullptr, "qz-53",
                                                                "qz-54", "qz-55", nullptr, "qz-56", "qz-57"};
  return step >= 1 && step <= kSpongeStep ? kLines[static_cast<std::size_t>(step - 1)] : nullptr;
}

void level3::IdleIngredients() {
  classic::Play(muka, "mukaidle");
  for (auto* animator : {&egs, &egs1, &egsvmiske, &egsvmiske1, &saxar, &saxvmiske, &bankamuka, &mukavmiske, &mikser,
                         &miska, &sitom}) {
    classic::Play(*animator, "idle");
  }
}

void level3::start() { StartKit("qz-6"); }

void level3::update() {
  if (isGameEnded) return;
  IdleRule();
  switch (Step()) {
    case kMixerStep:
      Foam();
      break;
    case kSiftStep:
      Sift();
      break;
    case kAfterSifting:
      SieveBack();
      break;
    case kWhiskStep:
      WhiskStep();
      break;
    case kSpongeStep:
      Sponge();
      if (isGameEnded) return;
      break;
    default:
      break;
  }
  HandleTaps();
}

void level3::StepTapped(int step) {
  if (step != kMixerStep) return;
  // The camera's animator is off while moveController moves the camera, so the two do not both
  // drive it. AfterLineWait turns it on again after the foam.
  if (cam) cam->set_enabled(false);
  if (moveController) moveController->MoveCamera(0, kCameraMove);
}

void level3::CustomFollowUp(int step) {
  switch (step) {
    case kMixerStep:
      MixerWhipped();
      break;
    case kAfterFoam:
      StartStepEnd();
      break;
    case kFlourStep:
      start_routine(engine::routine(FlourThroughSieve()));
      break;
    case kSiftStep:
      classic::Later(*this, kSiftEnable, [this] {
        // The step is tested again when the delay ends, so a late callback cannot open sifting in
        // another step.
        if (Step() == kSiftStep) sifting = true;
      });
      break;
    default:
      break;
  }
}

// Starts the whipping clips and takes the separate eggs and sugar out of sight. The foam itself is
// left to Foam, which does nothing until this callback sets foaming 3 s later.
void level3::MixerWhipped() {
  classic::Play(mikser, "mikservzbitie");
  classic::Play(testonalivat, "miskervzbitie");
  HideSprite(egsvmiske);
  HideSprite(egsvmiske1);
  if (saxvmiske) saxvmiske->transform().set_local_scale({0, 0, 0});
  classic::Later(*this, kBeforeFoam, [this] { foaming = true; });
}

void level3::Foam() {
  if (!foaming) return;
  classic::Play(miska, "pema");
  foamTime += classic::FrameTime();
  if (foamTime < kFoamSeconds) return;
  foaming = false;
  classic::Play(mikser, "stopmikser");
  if (moveController) moveController->MoveToStart(0, kCameraMove);
  classic::Play(testonalivat, "idle");
  // The step is set directly, not by a tap. As the row for step 5 has no clips, the wait on the
  // mixer is started here, and its follow-up goes on to StartStepEnd.
  Step() = kAfterFoam;
  Say("qz-53");
  WaitOn(mikser);
}

void level3::AfterLineWait(int step) {
  if (step == kAfterFoam && cam) cam->set_enabled(true);
}

// Plays the whole flour step on a timeline: 1.5 s until the sieve is drawn in front, 0.5 s more
// until the flour clips, then the line and the pour. It ends by moving the step on itself, so no
// StartStepEnd is called here.
engine::Coroutine level3::FlourThroughSieve() {
  const engine::Yield to_bowl = engine::wait_seconds(kSieveToBowl);
  co_yield to_bowl;
  SetOrder(sito, kSieveFrontOrder);
  const engine::Yield in_front = engine::wait_seconds(kSieveInFront);
  co_yield in_front;
  classic::Play(muka, "mukasito");
  classic::Play(bankamuka, "mukabanka");
  // The previous line's length, whether or not it was heard.
  const engine::Yield after_line = engine::wait_seconds(classic::ClipLength("qz-53") + kAfterFlourLine);
  co_yield after_line;
  Say("qz-54");
  nameanim = muka;
  const engine::Yield lead_in = engine::wait_seconds(kWaitLeadIn);
  co_yield lead_in;
  // timeanim is read only after the lead-in that follows the change of nameanim. A value of 2
  // gives a wait of 3 s.
  const engine::Yield pour = engine::wait_seconds(kFlourFactor * timeanim);
  co_yield pour;
  ++Step();
}

// Runs on each frame of step 7. Until sifting opens it holds the sieve full and waits on its clip;
// after that, only frames with the pointer held and moving sideways count towards the 4 s.
void level3::Sift() {
  if (!sieve_line_) {
    sieve_line_ = true;
    Say("qz-55");
  }
  if (!sifting) {
    if (sitomuka) sitomuka->transform().set_local_scale(kFullSieve);
    classic::Play(sitom, "sitomag");
    WaitOn(sitom);
    return;
  }
  if (!classic::PointerHeld()) {
    StopSieve();
    return;
  }
  if (Paused() || siftTime >= kSiftSeconds) return;
  // A pointer held without horizontal input is no stroke, so the sieve stops as it does on
  // release.
  if (engine::input().horizontal_axis() == 0) {
    StopSieve();
    return;
  }
  if (mukasip) mukasip->play();
  classic::Play(sitom, "sitosip");
  SetSpeed(sitom, 1);
  classic::Play(testonalivat, "testo");
  SetSpeed(testonalivat, 1);
  siftTime += classic::FrameTime();
  // The sound starts on the first frame of a stroke only. StopSieve clears the flag, so the next
  // stroke can start it again.
  if (!sieve_stroke_ && sieveAudio && !classic::FxMuted()) sieveAudio->play();
  sieve_stroke_ = true;
  if (sitomuka) {
    auto& heap = sitomuka->transform();
    const auto scale = heap.local_scale();
    // The heap shrinks by a fixed amount per frame, not per second: after 240 strokes' frames x
    // has gone from 1.075 to about 0.223. The test stops it once either side reaches zero or less.
    if (scale.x > 0 && scale.y > 0) heap.set_local_scale({scale.x - kSiftShrinkX, scale.y - kSiftShrinkY, scale.z});
  }
  if (siftTime < kSiftSeconds) return;
  StopSieve();
  // Clears whatever is left of the heap, as the time limit and the shrinking run separately.
  if (sitomuka) sitomuka->transform().set_local_scale({0, 0, 0});
  Step() = kAfterSifting;
}

// Speed 0 freezes the clips where they are, so the next stroke goes on from the same pose once
// Sift sets the speed back to 1.
void level3::StopSieve() {
  SetSpeed(sitom, 0);
  SetSpeed(testonalivat, 0);
  if (sieveAudio) sieveAudio->pause();
  if (mukasip) mukasip->stop();
  sieve_stroke_ = false;
}

void level3::SieveBack() {
  if (sieve_back_) return;
  // update calls this on each frame of step 8, and the flag keeps it to one clip and one routine.
  sieve_back_ = true;
  classic::Play(sitom, "sitonamesto");
  // StopSieve left the speed at 0, and without this the return clip would stand still.
  SetSpeed(sitom, 1);
  SetOrder(tes, kBatterOrder);
  siftTime = 0;
  start_routine(engine::routine(SieveBackRoutine()));
}

engine::Coroutine level3::SieveBackRoutine() {
  const engine::Yield back = engine::wait_seconds(kSieveBack);
  co_yield back;
  // The sieve drops behind the batter only after its 1 s return, so it stays in front while
  // moving.
  SetOrder(sito, kSieveRestOrder);
  StartStepEnd();
}

void level3::WhiskStep() {
  classic::Play(cam, "Camera");
  if (mloshkaSprite) mloshkaSprite->set_enabled(true);
  if (!soundmesh) {
    soundmesh = true;
    Say("qz-56");
    // Done once, together with the line: with its collider off, the whisk is no longer found by
    // hit tests.
    if (auto* collider = mloshka ? mloshka->object().get_component<engine::Collider3D>() : nullptr) {
      collider->set_enabled(false);
    }
  }
  razrnashatie = false;
  classic::Play(mloshka, "mloshka");
  classic::Play(testonalivat, "razmes");
  Whisk();
  Splash();
}

bool level3::SplashHits(const engine::SceneObject& hit) const { return hit.name() == "миска"; }

void level3::DropsWiped() {
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Tort_Bake);
  // Removes the component after the request, so no later frame asks again. Nothing may use its
  // members after this.
  engine::Engine::current().destroy(*this);
}
