/*
 * Drives the second dough level through ten steps, of which the first eight come from a tap table.
 * The milk differs from the other ingredients: its tap clip must finish before the pour may run,
 * so a delayed callback opens that gate and update does the pouring. Soda, lemon and cocoa use the
 * split follow-up, whose middle and end hooks start and stop the extra bowl effects. The whisk and
 * sponge steps follow, and wiping the drops requests the oven scene once.
 */
#include "game/classic/dough/level2.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/core/utils/utils.hpp"

void level2::awake() {
  DoughLevelKit::awake();
  using F = FollowUp;
  steps_ = {
      {1, "moloko", {{&milk, "milkvmiske"}}, &milk, 1, F::AllowPour, nullptr, true, nullptr},
      {2, "egs", {{&egs, "egs1"}, {&miskaegs, "egsr"}}, &egs, 1, F::StepEnd, "qz-5", true, "яйцотень"},
      {3, "egs", {{&egs1, "egs2"}, {&miskaegs1, "egsr1"}}, &egs1, 1, F::StepEnd, "qz-37", true, "яйцотень1"},
      {4, "сода", {{&soda, "soda"}}, &soda, 1, F::Split, "qz-38", true, nullptr},
      {5, "лимон", {{&limon, "limon"}}, &limon, 1, F::Split, "qz-39", true, nullptr},
      {6, "muka", {{&mukaloshka, "mukasovok"}, {&miskamuka, "muka1"}, {&muka, "mukabanka"}}, &mukaloshka, 2,
       F::StepEnd, "qz-40", true, nullptr},
      {7, "какао", {{&kakao, "kakao"}}, &kakao, 1, F::Split, "qz-41", true, nullptr},
      {8, "saxar", {{&saxar, "saxarloska"}, {&saxarmiska, "saxar"}}, &saxar, 2, F::StepEnd, nullptr, true, nullptr},
  };
  for (auto* animator : {&milk, &limon}) {
    if (*animator) (*animator)->apply_root_motion = false;
  }
}

// Steps 1 to 7 read the array, so step 2 gives "qz-5". Step 8 has no line, and step 9 has one only
// while meshtesto is set, which is the whisk's lead-in.
const char* level2::WaitLine(int step) const {
  static constexpr std::array<const char*, 7> kLines = {"qz-6", "qz-5", "qz-37", "qz-38", "qz-39", "qz-40", "qz-41"};
  if (step >= 1 && step <= 7) return kLines[static_cast<std::size_t>(step - 1)];
  if (step == 9 && meshtesto) return "qz-42";
  return step == 10 ? "qz-43" : nullptr;
}

void level2::IdleIngredients() {
  classic::Play(mukaloshka, "mukaidle");
  for (auto* animator : {&milk, &egs, &egs1, &miskaegs, &miskaegs1, &soda, &sodavmiske, &limon, &limonkapli,
                         &miskamuka, &muka, &kakao, &kakaovmiske, &saxar, &saxarmiska, &loshka}) {
    classic::Play(*animator, "idle");
  }
}

void level2::start() {
  if (sodaeffect) sodaeffect->stop();
  if (mloshka) mloshka->object().set_active(false);
  bcolor = engine::Color::white();
  StartKit("qz-36");
}

void level2::update() {
  if (isGameEnded) return;
  IdleRule();
  if (Step() == 10) {
    Sponge();
    if (isGameEnded) return;
  } else {
    // Repeated on every frame outside step 10, so the sponge's sound stays paused until its own
    // step.
    KeepSpongeQuiet();
  }
  if (Step() == 1) {
    ScheduleMilkPour();
    MilkPour();
  }
  HandleTaps();
  if (Step() == 9) WhiskStep();
}

// Called each frame of step 1, but milk_scheduled_ lets one callback through. It waits for active
// and for the milk animator, whose clip length sets the delay.
void level2::ScheduleMilkPour() {
  if (milk_scheduled_ || !active || !milk) return;
  milk_scheduled_ = true;
  classic::Later(*this, KWO::Utils::GetClipLength(*milk, "milkvmiske"), [this] { pourRunning = true; });
}

void level2::MilkPour() {
  // Both gates must be open before time is counted, so the 5 s cover pouring alone and not the
  // wait for the clip.
  if (!activeacceler || !pourRunning) return;
  timanimat += classic::FrameTime();
  ArrowTimer() = false;
  if (timanimat <= kMilkSeconds) {
    classic::Play(testonalivat, "testo");
    // naklon lets the tilt and its sound start once, while the pouring clip is asked for on each
    // frame.
    if (naklon) {
      classic::Play(milk, "milknaklon");
      KWO::AudioController::PlaySound("milk", KWO::StreamGroup::FX);
      naklon = false;
    }
    classic::Play(milk, "milknalivat");
    return;
  }
  classic::Play(milk, "milk");
  // Closes the gate again; milk_scheduled_ stays set, so nothing reopens it.
  pourRunning = false;
  EndPour();
}

void level2::BeforeStepAdvance() {
  activepodskazka = true;
  if (Step() == 1) Say("qz-6");
}

// The cases match the table rows marked Split: 4, 5 and 7. Lemon also acts on the soda already in
// the bowl, hence the second clip and the particles.
void level2::SplitMiddle(int step) {
  if (step == 4) classic::Play(sodavmiske, "sodaavmiske");
  if (step == 5) {
    classic::Play(limonkapli, "limonkapli");
    classic::Play(sodavmiske, "sodaef");
    if (sodaeffect) sodaeffect->play();
  }
  if (step == 7) classic::Play(kakaovmiske, "kakaomiska");
}

void level2::SplitEnd(int step) {
  if (step == 5 && sodaeffect) sodaeffect->stop();
}

void level2::WhiskStep() {
  // A timer of exactly 0 marks the first frame of the step. From then until the line is said,
  // WaitLine(9) returns "qz-42".
  if (!meshtesto && timanimat == 0) meshtesto = true;
  timanimat += classic::FrameTime();
  if (timanimat < kWhiskLeadIn) return;
  classic::Play(cam, "Camera");
  if (mloshka) mloshka->object().set_active(true);
  // Reached on each frame after the lead-in, so every reference is tested before its object is
  // destroyed.
  for (const auto& item : ingvmiske) {
    if (item) engine::Engine::current().destroy(*item);
  }
  if (!soundmesh) {
    soundmesh = true;
    Say("qz-42");
    meshtesto = false;
  }
  razrnashatie = false;
  if (auto* blend = testo ? testo->get_component<DoughColourBlend>() : nullptr) blend->StartBlend();
  classic::Play(mloshka, "mloshka");
  classic::Play(testonalivat, "razmes");
  Whisk();
  Splash();
}

void level2::KeepSpongeQuiet() {
  if (gubkaAudio) gubkaAudio->pause();
  soundkap = true;
}

void level2::DropsWiped() {
  // Keeps a repeated call from requesting the scene a second time.
  if (switched) return;
  switched = true;
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Keks_Bake);
}
