/*
 * Checks how the manager hands out, takes back and replaces fingers, and how hints behave when
 * their finger is missing or destroyed. Init comes first in most tests: it reads the clip lengths
 * from the template and clears the tutorials. A finger counts as taken from the moment it is
 * handed out until it is released, and a scene change destroys it. The last tests cover the
 * helpers for queueing clips, ending tweens and shuffling.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/errors.hpp"
#include "finger_fixture.hpp"
#include "game/shell/tutorials/finger_tutorial.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"
#include "tween/tw.hpp"

namespace KWO::testing {
namespace {

using namespace KWO_Tutorials;
using engine::Vector3;

using FingerPoolTest = FingerTest;

// Loops forever, so the hint never ends by itself. The tutorial takes its finger while being
// built, before Play, so the manager must be initialised by then.
std::shared_ptr<FingerTutorial> TapTutorial() {
  auto tap = std::make_shared<Tap>(Vector3(0, 0, 0));
  tap->SetLoops(-1);
  return std::make_shared<FingerTutorial>(tap);
}

TEST_F(FingerPoolTest, TutorialsShareFingersOnlyOnceReleased) {
  FingerManager::Init();
  auto first = TapTutorial();
  auto second = TapTutorial();
  ASSERT_TRUE(first->finger);
  EXPECT_NE(first->finger, second->finger);
  EXPECT_FALSE(first->finger->isAvaliable());
  EXPECT_EQ(FingerManager::StateOf().fingerList.size(), 2U);
  // Release hides the finger and makes it available. The next request returns this same one, and
  // the pool stays at 2.
  first->finger->Release();
  EXPECT_FALSE(first->finger->object().active_self());
  EXPECT_EQ(FingerManager::GetAvaliableFinger(), first->finger);
  EXPECT_EQ(FingerManager::StateOf().fingerList.size(), 2U);
}

TEST_F(FingerPoolTest, ASceneChangePrunesTheDestroyedFingersAndMakesAFreshOne) {
  FingerManager::Init();
  const auto old_one = FingerManager::GetAvaliableFinger();
  // The first finger is still taken, so this request makes a second one.
  const auto old_two = FingerManager::GetAvaliableFinger();
  // One finger is free and one still taken when the scene changes, so both kinds have to be
  // pruned.
  old_one->Release();
  Load("MainMenu");
  EXPECT_FALSE(old_one);
  const auto fresh = FingerManager::GetAvaliableFinger();
  ASSERT_TRUE(fresh);
  // The two destroyed fingers have left the list, and the new one is its single entry.
  EXPECT_EQ(FingerManager::StateOf().fingerList.size(), 1U);
  EXPECT_EQ(fresh->object().scene().name(), "MainMenu");
  EXPECT_FALSE(fresh->isAvaliable());
}

TEST_F(FingerPoolTest, ADestroyedFingerEndsItsHintSilently) {
  auto finger = NewFinger();
  engine::Transform& tool = Marker("tool", Vector3(1, 0, 0));
  auto tap = std::make_shared<Tap>(Vector3(0, 0, 0));
  int updates = 0;
  tap->SetLoops(-1).OnUpdate([&] { ++updates; }).SetFinger(finger);
  tap->SetParent(tool.ref_as<engine::Transform>());
  tap->Play();
  StepFine(3);
  ASSERT_GT(updates, 0);
  // Drops what was logged so far, so the error counts below cover the destruction alone.
  log_.clear();
  engine_.destroy(finger->object());
  // The hint gets one frame to notice the loss; the update count is taken after it and must not
  // move again.
  StepFine();
  const int at_destruction = updates;
  StepFine(10);
  EXPECT_EQ(updates, at_destruction);
  EXPECT_FALSE(tap->tween.is_active());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 0U);
}

TEST_F(FingerPoolTest, AHintBuiltBeforeInitStepsOncePerFrame) {
  // This finger is made outside the manager and Init has not run, so the clip lengths are still 0.
  engine::SceneObject& object = engine_.create_object("hand");
  auto& finger = object.add_component<Finger>();
  auto tap = std::make_shared<Tap>(Vector3(0, 0, 0));
  int steps = 0;
  tap->SetLoops(-1).OnStepComplete([&] { ++steps; }).SetFinger(finger.ref_as<Finger>());
  tap->Play();  // no skeleton: the runtime's error, the carrier still runs
  EXPECT_TRUE(log_.contains("SetAnimation: Anim is null"));
  StepFine();
  // Taken after the first frame, so whatever starting up adds to the count stays out of the
  // comparison: five more frames must give exactly five more steps.
  const int first = steps;
  StepFine(5);
  EXPECT_EQ(steps - first, 5);
}

TEST_F(FingerPoolTest, InitReadsTheLengthsAndForgetsTheTutorials) {
  // The lengths are 0 until Init has read them from the template.
  EXPECT_EQ(FingerUtils::Lengths().TAP_ANIM_LENGTH, 0);
  FingerManager::Init();
  const FingerLengths& lengths = FingerUtils::Lengths();
  EXPECT_FLOAT_EQ(lengths.SWIPE_ANIM_LEENGTH, Length("Swipe_Up"));
  EXPECT_FLOAT_EQ(lengths.TAP_ANIM_LENGTH, Length("Tap"));
  EXPECT_FLOAT_EQ(lengths.TAP_DOWN_ANIM_LENGTH, Length("Tap_Down"));
  EXPECT_FLOAT_EQ(lengths.SHAKE_ANIM_LENGTH, Length("Shake"));
  EXPECT_FLOAT_EQ(lengths.ZOOM_ANIM_LENGTH, Length("Zoom_In"));
  EXPECT_FLOAT_EQ(lengths.DOUBLE_TAP_ANIM_LENGTH, Length("Double_Tap"));
  EXPECT_FLOAT_EQ(lengths.TWIST_ANIM_LENGTH, Length("Twist_ClockWise"));
  EXPECT_FLOAT_EQ(lengths.POINT_ANIM_LENGTH, Length("Point_Up"));
  EXPECT_FLOAT_EQ(lengths.WIPE_ANIM_LENGTH, Length("Wipe"));

  auto tutorial = TapTutorial();
  tutorial->Play();
  FingerManager::Add(tutorial);
  // Stops the tutorial and frees its finger in one call.
  FingerManager::KillAll();
  EXPECT_FALSE(tutorial->IsPlaying());
  EXPECT_TRUE(tutorial->finger->isAvaliable());
  // Added again so that there is an entry for Init to forget.
  FingerManager::Add(tutorial);
  FingerManager::Init();
  EXPECT_TRUE(FingerManager::StateOf().allTutorials.empty());
}

TEST_F(FingerPoolTest, WithoutATemplateNoFingerIsMade) {
  // Replaces the fixture's template at the same path with a bare object that has no Finger. Init
  // then logs an error, while asking for a finger throws and leaves no null entry in the list.
  engine_.resources().code_templates().add(FingerManager::kFingerPrefabPath, [](engine::SceneObject&) {});
  FingerManager::Init();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error,
                            "Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\""));
  EXPECT_THROW(FingerManager::CreateNewFinger(), engine::NullReferenceError);
  EXPECT_TRUE(FingerManager::StateOf().fingerList.empty());
}

TEST_F(FingerPoolTest, SetSkeletonAnimationQueuesTheSecondClip) {
  auto finger = NewFinger();
  finger->Show();
  // The loop flag belongs to the second clip: Tap_Down plays once, then Tap_Down_Idle repeats.
  finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
  EXPECT_EQ(Playing(finger), "Tap_Down");
  EXPECT_FALSE(finger->skeleton->state()->current(0)->loop());
  // 0.2 s of Tap_Down plus 0.05 s is 25 fine frames, enough to be past the change of clip.
  Run(Length("Tap_Down") + 0.05);
  EXPECT_EQ(Playing(finger), "Tap_Down_Idle");
  EXPECT_TRUE(finger->skeleton->state()->current(0)->loop());

  // With None as the first clip the call changes nothing, and the clip already playing goes on.
  finger->SetAnimation(FingerAnimations::None, FingerAnimations::Tap, true);
  EXPECT_EQ(Playing(finger), "Tap_Down_Idle");
  finger->SetAnimation("Wipe", "", true);
  EXPECT_TRUE(finger->skeleton->state()->current(0)->loop());
  // A missing skeleton is reported in the log and does not throw.
  FingerUtils::SetSkeletonAnimation({}, "Tap", "", false);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "SetAnimation: Anim is null"));
}

TEST_F(FingerPoolTest, KillAndClearCompletesOnlySequences) {
  int tween_completes = 0;
  int sequence_completes = 0;
  // No frame is stepped in this test, so these 5 s tweens cannot finish by themselves and a
  // completion can come only from KillAndClear.
  auto tween = engine::tw::virtual_float(0, 1, 5, nullptr).on_complete([&] { ++tween_completes; });
  engine::tw::Sequence sequence = engine::tw::sequence();
  sequence.append(engine::tw::virtual_float(0, 1, 5, nullptr)).on_complete([&] { ++sequence_completes; });
  FingerUtils::KillAndClear(tween);
  FingerUtils::KillAndClear(sequence);
  EXPECT_FALSE(tween.is_active());
  EXPECT_FALSE(sequence.is_active());
  EXPECT_EQ(tween_completes, 0);
  EXPECT_EQ(sequence_completes, 1);
  FingerUtils::KillAndClear(sequence);  // inactive: nothing
  EXPECT_EQ(sequence_completes, 1);
}

TEST_F(FingerPoolTest, ShuffleIsASeededFisherYatesCopy) {
  const std::vector<int> items = {1, 2, 3, 4, 5, 6};
  // The expected order depends on the engine's generator and on how Shuffle draws from it, so
  // changing either one, or the seed, needs a new golden list.
  engine_.random().seed(7);
  const std::vector<int> shuffled = FingerUtils::Shuffle(items);
  const std::vector<int> expected = {4, 1, 3, 6, 5, 2};  // golden, seed 7
  EXPECT_EQ(shuffled, expected);
  EXPECT_NE(shuffled, items);
  EXPECT_EQ(FingerUtils::CopyList(items), items);
  EXPECT_EQ(FingerUtils::CopyArray(items), items);
}

}  // namespace
}  // namespace KWO::testing
