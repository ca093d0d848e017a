/*
 * Plays the frying scene through time: the meat is tapped, the knife cuts it, the pieces go into
 * the pan, and the hob's timer is set and started, which ends in a scene change. The fixture wires
 * the controller, meat, knife, pieces, hob and one shared hint finger under an inactive root, so
 * nothing wakes before Open. Tests either go the whole way with CutTheMeat and FillThePan or write
 * the counts directly to reach a later stage. Most checks sit just before and just after a
 * deadline, and those deadlines are built from the real clip lengths.
 */
#include "game/burrito/meat/cooking_meat_controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/burrito/meat/knife_script.hpp"
#include "game/burrito/meat/meat_script.hpp"
#include "game/burrito/meat/raw_meat_script.hpp"
#include "game/burrito/meat/timer_controller.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "side_scene_fixture.hpp"
#include "tween/tw.hpp"

namespace {

using Burrito::testing::SideSceneTest;
using Burrito::testing::SkeletonWith;
using Cooking::CookingMeatController;
using Cooking::KnifeScript;
using Cooking::MeatScript;
using Cooking::RawMeatScript;
using Cooking::TimerController;
using KWO::StreamGroup;
namespace sk = engine::skeleton;

// Raw pieces and pan places are made in equal number, so a full pan leaves no place free.
constexpr int kPieces = 6;
constexpr engine::Vector3 kKnifeRest{3, 3, 0};
constexpr engine::Vector3 kFingerOffset{0, -1, 0};

// The frying scene as its file lays it out: the meat, the meat knife (type 1,
// its skeleton left to be found), six raw pieces on the board, six pan
// places, the hob with its timer panel, the hint finger over the meat, the
// pieces, the plus and the start button. Every line lasts 1 s but the plus
// button's, 2 s, so the cut's hint falls due before it.
class MeatCookingTest : public SideSceneTest {
 protected:
  // The components named here are fields with initializers, so they already exist, asleep, when
  // this body connects them. Clips are registered first; a key the game already ships keeps its
  // own clip and length.
  MeatCookingTest() {
    for (const char* key : {"br-qz-126", "br-qz-127", "br-qz-129", "br-qz-132"}) Clip(key, 1);
    Clip("br-qz-131", 2);
    for (const char* effect : {"MoveMeat", "PowerHob"}) Clip(effect, 0.3);
    for (const char* loop : {"CuttingMeat", "FryMeat"}) Clip(loop, 1);
    BuildMeatAndKnife();
    for (int i = 0; i < kPieces; ++i) {
      engine::SceneObject& piece = Child("Raw" + std::to_string(i), {static_cast<float>(i) * 0.3F, -1, 0});
      piece.add_component<engine::SpriteRenderer>();
      raw.push_back(&piece.add_component<RawMeatScript>());
      // The places share x = 5 and differ by 0.2 in height, from -2 up to -1, so a test can tell
      // by y alone which place a piece took.
      controller.m_FryingPanMeatPositions.push_back(Spot("Pan" + std::to_string(i), {5, static_cast<float>(i) * 0.2F - 2, 0}));
    }
    controller.m_RawMeatSprites = SpritesNamed("raw", 3);
    controller.m_MeatParticleSystem = Child("Bits").add_component<engine::ParticleSystem>().ref_as<engine::ParticleSystem>();
    BuildHob();
    // The order of the targets matters, as the hints pick them by position in this list: meat,
    // board, plus, start.
    auto& finger = Finger({meat.transform().ref_as<engine::Transform>(), Spot("Board", {0, -1, 0}),
                           plus.transform().ref_as<engine::Transform>(), start.transform().ref_as<engine::Transform>()});
    controller.fingerController = finger.ref_as<KWO::HelpFingerController>();
    // The hob and the controller drive the same finger, so a hint from one replaces or moves what
    // the other has shown.
    timer._helpFingerController = controller.fingerController;
  }
  void BuildMeatAndKnife() {
    meat.object().add_component<engine::BoxCollider2D>();
    meat.object().add_component<engine::SpriteRenderer>();
    meat.m_SlicingPosition = Spot("Slicing", {0, 0, 0});
    meat._cookingMeatController = controller.ref_as<CookingMeatController>();
    knifeSkeleton.skeleton_data = SkeletonWith({{"Idle_Start", 1}, {"Prepare", 0.5F}, {"SMASH", 0.4F}});
    knife.m_Type = 1;
    knife.m_TargetPosition = Spot("KnifeTarget", {0, 0.5F, 0});
    // Given as -10 on purpose: the knife has to store its rest angle as 350, which a test below
    // reads back.
    knife.transform().set_euler_angles({0, 0, -10});
    controller.m_Knife = knife.ref_as<KnifeScript>();
    controller.m_Meat = meat.ref_as<MeatScript>();
  }
  void BuildHob() {
    timer._cookingMeatController = controller.ref_as<CookingMeatController>();
    timer._onImage = Child("On").ref();
    timer._offImage = Child("Off").ref();
    timer._timer = Child("TimerPanel").ref();
    timer._fireImage = Child("Flame").add_component<engine::ui::Image>().ref_as<engine::ui::Image>();
    engine::SceneObject& skip = Child("Skip");
    // Starts hidden, so a test that finds it active knows that the timer hints showed it.
    skip.set_active(false);
    timer._skipButton = skip.ref();
    timer.minutesText = Child("Minutes").add_component<engine::ui::Text>().ref_as<engine::ui::Text>();
    timer.secondsText = Child("Seconds").add_component<engine::ui::Text>().ref_as<engine::ui::Text>();
    // Plus and start begin locked, which lets the tests see the moment the code unlocks them;
    // minus keeps its default state.
    plus.set_interactable(false);
    start.set_interactable(false);
    timer.plusButton = plus.ref_as<engine::ui::Button>();
    timer.minusButton = minus.ref_as<engine::ui::Button>();
    timer.startButton = start.ref_as<engine::ui::Button>();
    timer._particleOilInoilsInAFryingPan = Child("Oil").add_component<engine::ParticleSystem>().ref_as<engine::ParticleSystem>();
    controller.m_TimerController = timer.ref_as<TimerController>();
  }

  // From the opening to the cut pieces on the board.
  void CutTheMeat() {
    Open();
    // A failed ASSERT in this void helper returns from the helper alone; the calling test carries
    // on with its next statement.
    ASSERT_TRUE(RunUntil([this] { return meat.isActive; }));
    meat.on_pointer_down();
    // 0.7 s until the knife prepares, 0.5 s of preparing, 2 s of cutting and 0.1 s to spare: 3.3 s
    // from the tap to pieces that can be tapped.
    Run(0.7 + 0.5 + 2 + 0.1);
  }
  // From the full pan to the plus button's hint.
  double PlusHintAfter() const { return Length("br-qz-131") + 0.2 + 0.05; }
  // Every piece tapped into the pan; the pan is full.
  void FillThePan() {
    CutTheMeat();
    for (RawMeatScript* piece : raw) piece->on_pointer_down();
    // Long enough for the pieces to reach their places, since the pan counts as full from here on.
    // PlusHintAfter is measured from about this point.
    Run(0.6);
  }
  std::string Shown() const { return timer.minutesText->text() + " " + timer.secondsText->text(); }

  // Fields are built in the order of declaration, after the base class has made its root. The
  // knife's object must therefore stay above its skeleton and script, and moving these lines
  // changes the order in which the components are added.
  CookingMeatController& controller = Child("Controller").add_component<CookingMeatController>();
  MeatScript& meat = Child("Meat", {-3, 0, 0}).add_component<MeatScript>();
  engine::SceneObject& knifeObject = Child("Knife", kKnifeRest);
  sk::SkeletonAnimation& knifeSkeleton = knifeObject.add_component<sk::SkeletonAnimation>();
  KnifeScript& knife = knifeObject.add_component<KnifeScript>();
  std::vector<RawMeatScript*> raw;
  TimerController& timer = Child("Hob").add_component<TimerController>();
  engine::ui::Button& plus = Child("Plus", {2, -4, 0}).add_component<engine::ui::Button>();
  engine::ui::Button& minus = Child("Minus", {1, -4, 0}).add_component<engine::ui::Button>();
  engine::ui::Button& start = Child("Start", {4, -4, 0}).add_component<engine::ui::Button>();
};

TEST_F(MeatCookingTest, APausedTapOnTheMeatIsIgnoredAndTheMeatStaysTappable) {
  Open();
  ASSERT_TRUE(RunUntil([this] { return meat.isActive; }));
  EXPECT_TRUE(FingerShown());
  // The tap falls inside the pause, and the pause is lifted before time runs on. A tap that was
  // stored rather than dropped would move the meat during the next second.
  KWO::PauseManager::SetPause(true);
  meat.on_pointer_down();
  KWO::PauseManager::SetPause(false);
  Run(1);
  EXPECT_TRUE(meat.isActive);
  EXPECT_NEAR(meat.transform().position().x, -3, 1e-5);
  meat.on_pointer_down();
  // An accepted tap clears isActive at once, without a frame in between, so a second tap finds the
  // meat already closed.
  EXPECT_FALSE(meat.isActive);
  EXPECT_TRUE(Playing("MoveMeat", StreamGroup::FX));
}

TEST_F(MeatCookingTest, TheKnifeCutsTheMeatAndHandsOverToTheFryingControllerThenGoesBackToItsRestPose) {
  Open();
  // The fixture sets -10 degrees, and -10 + 360 = 350 is what the knife keeps.
  EXPECT_NEAR(knife.m_StartRotation.z, 350, 1e-3) << "the rest pose is taken where the knife stands";
  EXPECT_EQ(TrackAnimation(knifeSkeleton, 0), "Idle_Start");
  ASSERT_TRUE(RunUntil([this] { return meat.isActive; }));
  meat.on_pointer_down();
  Run(0.7 + 0.05);
  EXPECT_EQ(TrackAnimation(knifeSkeleton, 0), "Prepare");
  // The knife is drawn at order 18 while it works and goes back to 14 at rest, checked at the end
  // of this test.
  EXPECT_EQ(knife.m_Renderer->sorting_order, 18);
  Run(0.5);
  EXPECT_EQ(TrackAnimation(knifeSkeleton, 0), "SMASH");
  EXPECT_TRUE(Playing("CuttingMeat", StreamGroup::FX));
  EXPECT_TRUE(controller.m_MeatParticleSystem->is_emitting());
  EXPECT_FALSE(FingerShown());
  // The pieces already exist during the cut but stay invisible; their renderers come on when the
  // cutting ends.
  for (RawMeatScript* piece : raw) EXPECT_FALSE(piece->m_Renderer->enabled());
  Run(2);
  EXPECT_FALSE(Playing("CuttingMeat", StreamGroup::FX));
  EXPECT_TRUE(Playing("br-qz-129", StreamGroup::FX));
  // The whole meat is not destroyed: it shrinks to scale 0 as the pieces appear in its stead.
  EXPECT_NEAR(meat.transform().local_scale().x, 0, 1e-5);
  for (RawMeatScript* piece : raw) {
    EXPECT_TRUE(piece->m_Renderer->enabled());
    EXPECT_TRUE(piece->isActive);
    // Depth follows height, so a piece at y = -1 gets z = -0.01. The pieces need this to overlap
    // in a steady order.
    EXPECT_NEAR(piece->transform().position().z, piece->transform().position().y / 100, 1e-6);
  }
  Run(0.55);
  EXPECT_EQ(TrackAnimation(knifeSkeleton, 0), "Idle_Start");
  EXPECT_NEAR(knife.transform().position().x, kKnifeRest.x, 1e-4);
  EXPECT_EQ(knife.m_Renderer->sorting_order, 14);
  // The pieces' hint: the line's time left + 0.2 s + 1 s after the cut.
  Run(Length("br-qz-129") + 1.2 - 0.55 + 0.05);
  // The wait above takes off the 0.55 s already run since the cut and adds 0.05 s; with a line of
  // 1 s that leaves 1.7 s.
  ASSERT_TRUE(FingerShown());
  // The board target lies at y = -1 and the finger shows one unit below its target, hence -2.
  EXPECT_NEAR(FingerAt().y, -2, 1e-4);
}

TEST(KnifeAngles, RestAnglesAreBroughtIntoZeroTo360) {
  struct Case {
    float given;
    float kept;
  };
  // The range is half open: 360 becomes 0, not 360. The angle -370 needs two full turns, -370 +
  // 720 = 350, so a single correction would not be enough.
  for (const Case c : {Case{-10, 350}, Case{370, 10}, Case{0, 0}, Case{360, 0}, Case{-370, 350}}) {
    EXPECT_NEAR(Cooking::NormalizedAngles({0, 0, c.given}).z, c.kept, 1e-4) << c.given;
  }
}

TEST_F(MeatCookingTest, TheKnifeTurnsTheShortWayAcrossZero) {
  CutTheMeat();
  knife.Action();
  Run(0.25);
  const float halfway = Cooking::NormalizedAngles(knife.transform().euler_angles()).z;
  // Between 350 and 0 the short way stays within 10 degrees of zero, and the long way would pass
  // near 180 at half time. The limits 10.5 and 349.5 leave half a degree of tolerance.
  EXPECT_TRUE(halfway < 10.5F || halfway > 349.5F) << halfway;
  knife.ReturnToStartSettings();
  Run(0.25);
  const float back = Cooking::NormalizedAngles(knife.transform().euler_angles()).z;
  EXPECT_TRUE(back < 10.5F || back > 349.5F) << back;
}

TEST_F(MeatCookingTest, PiecesTakeFreePanPlacesAndTheFullPanStartsTheTimerHints) {
  CutTheMeat();
  std::vector<float> placesTaken;
  for (RawMeatScript* piece : raw) piece->on_pointer_down();
  Run(0.6);
  for (RawMeatScript* piece : raw) {
    EXPECT_NEAR(piece->transform().position().x, 5, 1e-4);
    placesTaken.push_back(piece->transform().position().y);
  }
  std::sort(placesTaken.begin(), placesTaken.end());
  // After sorting, two pieces in one place would be neighbours with equal heights, so finding no
  // equal pair proves six different places.
  EXPECT_EQ(std::adjacent_find(placesTaken.begin(), placesTaken.end()), placesTaken.end()) << "a place was used twice";
  EXPECT_EQ(controller.CountMeatPart(), kPieces);
  EXPECT_TRUE(timer._isPowerHob);
  EXPECT_TRUE(Playing("br-qz-131", StreamGroup::FX));
  // A full pan powers the hob at once but leaves plus locked until its hint falls due, after the
  // spoken line and 0.2 s.
  EXPECT_FALSE(plus.interactable());
  Run(PlusHintAfter());
  EXPECT_TRUE(plus.interactable());
  ASSERT_TRUE(FingerShown());
  EXPECT_NEAR(FingerAt().x, 2, 1e-4);
  // Plus stands at {2, -4}, and the finger again shows one unit lower.
  EXPECT_NEAR(FingerAt().y, -5, 1e-4);
}

TEST_F(MeatCookingTest, PlusCountsUpToFifteenMinutesAndMovesTheFingerToStartOnce) {
  FillThePan();
  Run(PlusHintAfter());
  struct Press {
    int time;
    bool fingerOnStart;
  };
  // Each press adds 300 s up to the limit of 900. The fourth press shows both that the time stays
  // at 900 and that the finger, once on start, is not moved again.
  for (const Press press : {Press{300, false}, Press{600, false}, Press{900, true}, Press{900, true}}) {
    timer.IncrementSeconds();
    EXPECT_EQ(timer.givenTime, press.time);
    EXPECT_EQ(start.interactable(), press.time == 900) << press.time;
    Run(0.05);
    ASSERT_TRUE(FingerShown()) << press.time;
    EXPECT_NEAR(FingerAt().x, press.fingerOnStart ? 4 : 2, 1e-4) << press.time;
    // One routine at a time: the finger stays on its one target.
    Run(3);
    // The 3 s just run cover a full round of the finger: 2 s shown and the 1 s gap set in the
    // fixture.
    EXPECT_NEAR(FingerAt().x, press.fingerOnStart ? 4 : 2, 1e-4) << press.time;
  }
  EXPECT_EQ(Shown(), "15 00");
}

TEST_F(MeatCookingTest, MinusCountsDownToZeroAndEveryPressEnablesStart) {
  Open();
  // Setting the time directly skips the cut and the pan; minus needs neither.
  timer.givenTime = 900;
  // The second 0 is the edge case: a press at zero must not give -300, and it still unlocks start.
  for (const int expected : {600, 300, 0, 0}) {
    // Locked again before each press, so the check below sees the effect of this press and not of
    // an earlier one.
    start.set_interactable(false);
    timer.DecrementSeconds();
    EXPECT_EQ(timer.givenTime, expected);
    EXPECT_TRUE(start.interactable());
  }
}

TEST_F(MeatCookingTest, StartNeedsFivePiecesInThePanAndRunsFifteenMinutesFromZero) {
  Open();
  struct Case {
    int inPan;
    bool runs;
  };
  // The threshold is five although the scene has six pieces. The refused case comes first, because
  // a countdown that has started would hide a wrong refusal.
  for (const Case c : {Case{4, false}, Case{5, true}}) {
    controller.m_CountMeatPart = c.inPan;
    timer.StartCountdown();
    EXPECT_EQ(timer._startHob, c.runs) << c.inPan;
  }
  // No time had been chosen, so the start itself fills in 900 s.
  EXPECT_EQ(timer.givenTime, 900);
  Run(0.05);
  EXPECT_EQ(Shown(), "15 00");
  EXPECT_TRUE(Playing("FryMeat", StreamGroup::FX));
  EXPECT_FALSE(plus.interactable());
  EXPECT_FALSE(minus.interactable());
  EXPECT_FALSE(start.interactable());
  EXPECT_TRUE(timer._fireImage->enabled());
  Run(1);
  // About 1.05 s after the start the count has gone down twice, from 900 to 898, so the first step
  // does not wait for a full second.
  EXPECT_EQ(timer.givenTime, 898);
  timer.IncrementSeconds();
  EXPECT_EQ(timer.givenTime, 898) << "the controls are locked";
}

TEST_F(MeatCookingTest, ThePowerButtonSwitchesTheHobUntilThePanIsFull) {
  Open();
  timer.PowerButton();
  EXPECT_TRUE(timer._isPowerButton);
  EXPECT_TRUE(timer._timer->active_self());
  EXPECT_TRUE(timer._onImage->active_self());
  timer.givenTime = 600;
  timer.PowerButton();
  // Switching off throws away the chosen time, here 600, and hides the panel.
  EXPECT_EQ(timer.givenTime, 0);
  EXPECT_FALSE(timer._timer->active_self());
  EXPECT_TRUE(timer._offImage->active_self());
  // Plus was locked by the fixture, so it was one of the two presses that unlocked it.
  EXPECT_TRUE(plus.interactable());
  // Stands in for the full pan here; from this call on the power button is ignored.
  timer.Centralize();
  timer.PowerButton();
  EXPECT_FALSE(timer._isPowerButton);
  EXPECT_FALSE(timer._timer->active_self()) << "after the pan is full the power button does nothing";
}

TEST_F(MeatCookingTest, TheTwoSecondsBeforeLeavingRunAtTimeScaleZeroButStopUnderThePauseOfAllTweens) {
  Open();
  controller.m_CountMeatPart = kPieces;
  timer.StartCountdown();
  // Scaled time stands still from here, yet the scene change comes between 1.9 s and 2.1 s, so the
  // delay has to count unscaled time.
  engine_.time().set_time_scale(0);
  Run(1.9);
  EXPECT_FALSE(KWO::SceneLoaderBase::IsLoadingLevel());
  Run(0.2);
  EXPECT_FALSE(Playing("FryMeat", StreamGroup::FX));
  // The progress is stored by the time loading begins; in the next test, where the leaving is
  // held, it is still 0.
  EXPECT_EQ(Cooking::StoredProgress(), 6);
  EXPECT_TRUE(KWO::SceneLoaderBase::IsLoadingLevel());
}

TEST_F(MeatCookingTest, APauseOfAllTweensHoldsTheLeaving) {
  Open();
  controller.m_CountMeatPart = kPieces;
  timer.StartCountdown();
  // Called after the countdown has begun, so it has to hold a wait already under way. The 3 s that
  // follow exceed the 2 s it would normally take.
  engine::tw::pause_all();
  Run(3);
  EXPECT_FALSE(KWO::SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Cooking::StoredProgress(), 0);
}

TEST_F(MeatCookingTest, TheSkipButtonPulsesTenSecondsAfterTheSecondTimerHint) {
  FillThePan();
  // "br-qz-131" + 0.2 s, 2 s, then "br-qz-132", then 10 s.
  Run(Length("br-qz-131") + 0.2 + 2 + Length("br-qz-132") + 9.5);
  EXPECT_FALSE(timer._skipButton->active_self());
  Run(0.6);
  ASSERT_TRUE(timer._skipButton->active_self());
  Run(0.4);
  // The button pulses by scale: 0.4 s after the check that it is shown, it is more than 5 percent
  // larger than normal.
  EXPECT_GT(timer._skipButton->transform().local_scale().x, 1.05F);
  timer.StartCountdown();
  EXPECT_TRUE(timer._startHob);
}

TEST_F(MeatCookingTest, ASecondVisitCountsOnlyItsOwnPieces) {
  // The counter is shared by all pieces and outlives a scene. Six is left in it as if from an
  // earlier visit; without a reset before the new pieces count themselves, it would read 12.
  RawMeatScript::CountAllMeat() = kPieces;
  Open();
  EXPECT_EQ(RawMeatScript::CountAllMeat(), kPieces);
}

TEST_F(MeatCookingTest, ThePiecesHintDoesNothingOnceThePanIsFull) {
  CutTheMeat();
  for (RawMeatScript* piece : raw) piece->on_pointer_down();
  Run(0.6);
  // The cut's hint falls due before the plus button's: it stays away.
  const double piecesHint = Length("br-qz-129") + 1.2 - 0.6 - 0.1;
  // With the fixture's lengths the pieces' hint is due about 1.5 s from here and plus's at about
  // 2.25 s. If the gap closed, a visible finger could belong to either hint and the last check
  // would prove nothing.
  ASSERT_LT(piecesHint + 0.1, PlusHintAfter()) << "the clip lengths no longer separate the two hints";
  Run(piecesHint + 0.15);
  EXPECT_FALSE(FingerShown());
}

}  // namespace
