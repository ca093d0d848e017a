/*
 * Drives the first dough level, frame by frame, from the step number in module state. awake builds
 * the table of tap steps that the base kit reads, start puts the kit on its first line, and update
 * runs what the current step needs. The oil and milk steps share one timer, timanimat, and finish
 * through EndPour; the whisk uses the same timer for its lead-in. The sponge step comes early in
 * update because it can end the game, after which nothing else may run.
 */
#include "game/classic/dough/level1.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/voice.hpp"

level1::State& level1::Statics() { return engine::Engine::current().module_state<State>(); }

void level1::awake() {
  DoughLevelKit::awake();
  using F = FollowUp;
  steps_ = {
      {1, "muka", {{&sovok, "mukasovok"}, {&muka1, "muka1"}, {&mukabanka, "mukabanka"}}, &sovok, 2, F::StepEnd,
       "qz-3", true, nullptr},
      {2, "sol", {{&sol, "sol"}}, &sol, 1, F::StepEnd, "qz-4", false, nullptr},
      {3, "saxar", {{&loska, "saxarloska"}, {&saxarok, "saxar"}}, &loska, 2, F::StepEnd, "qz-6", true, nullptr},
      {4, "egs", {{&egs, "egs"}, {&egsr, "egsr"}}, &egs, 1, F::StepEnd, nullptr, false, "яйцотень"},
      {5, "maslo", {{&oil, "oilvmiske"}}, &oil, 1, F::AllowPour, nullptr, true, nullptr},
      {6, "moloko", {{&milk, "milkvmiske"}}, &milk, 1, F::AllowPour, nullptr, true, nullptr},
  };
  // With root motion off, the clips' root movement does not shift these three objects.
  for (auto* animator : {&sol, &oil, &milk}) {
    if (*animator) (*animator)->apply_root_motion = false;
  }
}

// Steps count from 1 and the array from 0: step 1 gives "qz-2", step 8 gives "qz-57", and 0 or 9
// gives null.
const char* level1::WaitLine(int step) const {
  static constexpr std::array<const char*, 8> kLines = {"qz-2", "qz-3", "qz-4", "qz-6",
                                                        "qz-7", "qz-8", "qz-9", "qz-57"};
  return step >= 1 && step <= 8 ? kLines[static_cast<std::size_t>(step - 1)] : nullptr;
}

void level1::IdleIngredients() {
  classic::Play(sovok, "mukaidle");
  classic::Play(sol, "solidle");
  for (auto* animator : {&muka1, &mukabanka, &loska, &saxarok, &egs, &egsr, &oil, &oilkapli, &milk}) {
    classic::Play(*animator, "idle");
  }
}

void level1::start() { StartKit("qz-2"); }

void level1::update() {
  if (isGameEnded) return;
  SayPourLines();
  IdleRule();
  if (Step() == 8) {
    Sponge();
    if (isGameEnded) return;
  }
  if (Step() == 5 && activeacceler) OilPour();
  if (Step() == 6 && activeacceler) MilkPour();
  HandleTaps();
  if (Step() == 7) WhiskStep();
}

// Each flag is cleared only once its line is said, so with effects muted the line stays due for as
// long as the step lasts.
void level1::SayPourLines() {
  if (Step() == 5 && issugar && !classic::FxMuted()) {
    Say("qz-7");
    issugar = false;
  }
  if (Step() == 6 && ismilk && !classic::FxMuted()) {
    Say("qz-8");
    ismilk = false;
  }
}

void level1::OilPour() {
  StartPourOnPress();
  if (!down) return;
  timanimat += classic::FrameTime();
  ArrowTimer() = false;
  // Up to 1 s the bottle only tilts, from 1 s to 3 s the drops play too, and past 3 s both clips
  // go to rest and the pour ends.
  if (timanimat <= kOilSeconds) {
    classic::Play(oil, "oilnaklon");
    if (timanimat >= kOilDropsFrom) classic::Play(oilkapli, "oilkapli");
    return;
  }
  classic::Play(oil, "oil");
  classic::Play(oilkapli, "idle");
  EndPour();
}

void level1::MilkPour() {
  StartPourOnPress();
  if (!down) return;
  timanimat += classic::FrameTime();
  ArrowTimer() = false;
  if (timanimat <= kMilkSeconds) {
    classic::Play(testonalivat, "testo");
    if (naklon) {
      classic::Play(milk, "milknaklon");
      naklon = false;
    }
    classic::Play(milk, "milknalivat");
    // From 4.9 s to 5 s of pouring the dry ingredients are removed, just before the pour ends.
    if (timanimat >= kMilkClearsFrom) {
      for (const char* name : {"мука", "sax", "яйцо 1"}) classic::DestroyNamed(name);
    }
    return;
  }
  classic::Play(milk, "milk");
  EndPour();
}

void level1::WhiskStep() {
  timanimat += classic::FrameTime();
  if (!soundmesh) {
    soundmesh = true;
    Say("qz-9");
  }
  // The line is said at once, but the camera, whisk and batter wait until the timer reaches 3 s.
  if (timanimat < kWhiskLeadIn) return;
  classic::Play(cam, "Camera");
  if (mloshkaSprite) mloshkaSprite->set_enabled(true);
  razrnashatie = false;
  classic::Play(mloshka, "mloshka");
  classic::Play(testonalivat, "razmes");
  Whisk();
  Splash();
}
