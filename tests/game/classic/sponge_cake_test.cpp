#include <gtest/gtest.h>

#include <string>

#include "classic_fixture.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/transform.hpp"
#include "game/classic/biscuit/biscuit.hpp"
#include "game/classic/biscuit/biscuit_decoration.hpp"
#include "game/classic/biscuit/biscuit_oven.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/tutorials/test_scaling.hpp"
#include "tween/tw.hpp"

namespace classic_testing {
namespace {

constexpr int kLong = 900;

bool Voice(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE); }
bool Effect(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::FX); }

// A sponge-cake scene loaded and settled, with the whole kitchen in view so
// any object can be tapped.
class SpongeCakeTest : public ClassicTest {
 protected:
  // The dough scene's opening lines take up to 6.4 s.
  void Open(const char* scene, int frames = 150) {
    Load(scene);
    Step(frames);
  }
  void OpenDough() { Open("Biscuit", 420); }
  void TapObject(const char* name) {
    auto* camera = engine::Camera::main_camera();
    engine::tw::kill_target(camera->transform().ref_as<engine::Transform>());
    engine::tw::kill_target(camera->ref_as<engine::Camera>());
    camera->transform().set_position({0, -0.5F, -10});
    camera->orthographic_size = 6;
    Tap(Find(name).transform().position());
  }
  EventSoundController& Receiver(const char* name) { return *Find(name).get_component<EventSoundController>(); }
  bool Pulsing(const char* name) { return Find(name).get_component<KWO::TestScaling>()->isScaling; }
  bool WaitVoiceEnd(const char* line) { return engine_.step_until([line] { return !Voice(line); }, kLong); }
  Biscuit& Dough() { return *Biscuit::Instance(); }
  bool& ActiveTap() { return Biscuit::Statics().ActiveTap; }
};

// The first egg says "qz-5" at its end, the second "qz-4" and then the sugar pulses.
TEST_F(SpongeCakeTest, TheSecondEggMovesOnToTheSugar) {
  OpenDough();
  ASSERT_TRUE(ActiveTap());
  TapObject("яйцо");
  EXPECT_EQ(Dough().egsnum, 1);
  EXPECT_FALSE(ActiveTap());
  TapObject("яйцо (1)");
  EXPECT_EQ(Dough().egsnum, 1) << "the gate is closed until the egg's clip opens it";
  Receiver("яйцо").EndEgsBiscuit();
  EXPECT_TRUE(Voice("qz-5"));
  Receiver("яйцо").ActiveTap();
  TapObject("яйцо (1)");
  EXPECT_EQ(Dough().Action, Biscuit::sugar);
  Receiver("яйцо (1)").EndEgsBiscuit();
  EXPECT_TRUE(Voice("qz-4"));
  ASSERT_TRUE(WaitVoiceEnd("qz-4"));
  Step();
  EXPECT_TRUE(Pulsing("сахар"));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// Rows of the dough's tap table: what a tap on an object does at a step.
TEST_F(SpongeCakeTest, TapsActOnlyAtTheirStep) {
  struct Case {
    const char* label;
    int step;
    const char* tapped;
    int next;
    bool gate_after;
  };
  const Case cases[] = {
      {"the spoon acts for the sugar", Biscuit::sugar, "ложка", Biscuit::mixer, false},
      {"the wrong object", Biscuit::sugar, "соль", Biscuit::sugar, true},
      {"the lime leaves the step to the mixer's clip", Biscuit::lime, "лимон", Biscuit::lime, false},
      {"the bowl before the fridge", Biscuit::icebox, "миска", Biscuit::icebox, true},
      {"the fridge", Biscuit::icebox, "холодильник", Biscuit::miskainicebox, false},
  };
  OpenDough();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Dough().Action = c.step;
    ActiveTap() = true;
    TapObject(c.tapped);
    EXPECT_EQ(Dough().Action, c.next);
    EXPECT_EQ(ActiveTap(), c.gate_after);
  }
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "Sna4ala xolod"));
  EXPECT_TRUE(Voice("qz-100"));
}

// The mixer's upgrade clip moves the lime step on; more than two butter
// pieces in the bowl open the salt once.
TEST_F(SpongeCakeTest, TheUpgradeClipAndTheThirdLandingMoveOn) {
  OpenDough();
  Dough().Action = Biscuit::lime;
  ActiveTap() = false;
  Receiver("лимон").EndLime();
  Step();
  EXPECT_TRUE(Dough().Mixer->current_state_info().is_name("upgrademixer"));
  ASSERT_TRUE(engine_.step_until([&] { return Dough().Action == Biscuit::mixingdough; }, kLong))
      << "the upgrade clip's end moves the step on";
  EXPECT_TRUE(ActiveTap());
  EXPECT_TRUE(Voice("qz-98"));

  Dough().Action = Biscuit::salt;
  ActiveTap() = false;
  Dough().EnterCollider = 2;
  Step();
  EXPECT_FALSE(ActiveTap()) << "two pieces are not enough";
  Dough().EnterCollider = 3;
  Step();
  EXPECT_EQ(Dough().EnterCollider, Biscuit::kLandingDone);
  EXPECT_TRUE(ActiveTap());
  EXPECT_TRUE(Voice("qz-68"));
  ActiveTap() = false;
  Dough().EnterCollider += 3;
  Step();
  EXPECT_FALSE(ActiveTap()) << "only once";
  ASSERT_TRUE(WaitVoiceEnd("qz-68"));
  Step();
  EXPECT_TRUE(Pulsing("соль"));
}

// The talking flag lasts for the line; a newer line keeps it up for its own
// length; a line that is not loaded does nothing.
TEST_F(SpongeCakeTest, TheMascotTalksForTheLengthOfItsLine) {
  OpenDough();
  auto talking = [&] { return Dough()._vimmsaAnimator->get_bool("isTalk"); };
  ASSERT_FALSE(talking());
  EXPECT_FALSE(Dough().VimmsaSay("qz-no-such-line").HasStream());
  EXPECT_FALSE(talking());
  Dough().VimmsaSay("qz-74");  // 2.4 s
  EXPECT_TRUE(talking());
  Step(60);
  Dough().VimmsaSay("qz-5");  // 1.8 s
  Step(96);
  EXPECT_TRUE(talking()) << "the older line's reset was cancelled";
  Step(70);
  EXPECT_FALSE(talking());
}

// The oven runs two batches: the first filled form sends the scene back to
// the bowl, the second opens the oven; one tray says "qz-5", two start the timer.
TEST_F(SpongeCakeTest, TheOvenTakesTwoBatchesAndTwoTrays) {
  Open("BiscuitOven");
  auto& oven = *BiscuitOven::Instance();
  auto& receiver = *oven.biscuitObject->get_component<EventSoundController>();
  oven.miscacount = 1;
  oven.Actions = BiscuitOven::biscuit;
  receiver.bisc1();
  EXPECT_EQ(oven.Actions, BiscuitOven::miska);
  EXPECT_TRUE(Effect("qz-105"));
  EXPECT_TRUE(oven.bisc1->active_self());
  EXPECT_FALSE(oven.biscuitObject->active_self());
  oven.miscacount = 2;
  receiver.bisc1();
  EXPECT_EQ(oven.Actions, BiscuitOven::oven);
  EXPECT_TRUE(Effect("qz-106"));
  EXPECT_TRUE(oven.bisc2->active_self());

  oven.ovencount = 1;
  Receiver("противень").EndOven();
  EXPECT_TRUE(Effect("qz-5"));
  EXPECT_EQ(oven.Actions, BiscuitOven::oven);
  EXPECT_FALSE(oven.ovenTimer.Live());
  oven.ovencount = 2;
  Receiver("противень1").EndOven();
  EXPECT_EQ(oven.Actions, BiscuitOven::timer);
  EXPECT_TRUE(oven.ovenTimer.Live());
  EXPECT_TRUE(Effect("qz-60"));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The shaker reacts to its first tap only; 7 s later the cake goes to the eating scene.
TEST_F(SpongeCakeTest, TheShakerDustsOnceAndTheCakeGoesToTheEatingScene) {
  EatingController::Statics().biscuit = false;
  Open("BiscuitDecoration");
  TapObject("pudra");
  EXPECT_TRUE(Find("BiscuitDecoration").get_component<BiscuitDecoration>()->x);
  Step(60);
  TapObject("pudra");
  ASSERT_TRUE(engine_.step_until([&] { return Switching(); }, kLong));
  EXPECT_TRUE(EatingController::Statics().biscuit);
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Eating" && !Switching(); }, kLong));
  EXPECT_FALSE(log_.contains(engine::LogLevel::Warning, EatingController::kNoDishWarning));
  EXPECT_EQ(Count(engine::LogLevel::Warning), 0) << "the piece inside the cake goes with it, unmarked";
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << "one switch only";
}

// A dough scene authored with fewer egg halves than eggs says so once, naming
// the scene and the list, and takes no tap rather than index past the list.
TEST_F(SpongeCakeTest, AShortEggListIsReportedAndNoTapIsTaken) {
  auto& scene = engine_.create_object("Biscuit");
  auto& dough = scene.add_component<Biscuit>();
  auto& egg = engine_.create_object("яйцо");
  egg.set_tag("egs");
  Step(2);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Biscuit: the list egsList holds 0 entries, 2 needed"));
  dough.OnTouchStarted({.finger_id = 0, .position = {}, .picked = egg.ref(), .over_ui = false});
  EXPECT_EQ(dough.egsnum, 0);
  EXPECT_TRUE(ActiveTap());
}

}  // namespace
}  // namespace classic_testing
