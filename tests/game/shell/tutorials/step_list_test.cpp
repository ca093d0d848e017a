/*
 * Plays lists of tutorial steps on a finger skeleton through a TutorialManager, runs time on by
 * animation lengths, and reads back the step, animation, position and visibility. Plain steps
 * advance when their animation ends, path steps when their move time is up, and a finished list
 * hides the finger, waits for the delay and starts again. The fixture builds the finger first and
 * hands it to the manager before the manager's object turns active. Most checks sit just past a
 * boundary, so 0.05 s is added to a length to land beyond it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "finger_fixture.hpp"
#include "game/shell/tutorials/tutorial_manager.hpp"
#include "tween/tw.hpp"

namespace KWO::testing {
namespace {

using engine::Vector3;
using Tutorial::FingerAnimations;
using Tutorial::TutorialItem;
using Tutorial::TutorialManager;

class StepListTest : public FingerTest {
 protected:
  StepListTest() {
    engine::SceneObject& hand = engine_.create_object("hand");
    auto& skeleton = hand.add_component<engine::skeleton::SkeletonAnimation>();
    skeleton.skeleton_data = TestFingerSkeleton();
    skeleton.initialize();
    finger_ = skeleton.ref_as<engine::skeleton::SkeletonAnimation>();
    // The host stays inactive until m_Finger is set, so the manager already has its finger when
    // its object becomes active.
    engine::SceneObject& host = Inactive("tutorial");
    manager_ = &host.add_component<TutorialManager>();
    manager_->m_Finger = finger_;
    host.set_active(true);
    // These events are reached through the controller type and not through manager_, so the
    // handlers can be added before anything plays.
    Tutorial::TutorialController::FirstStart().add([this] { ++first_starts_; });
    Tutorial::TutorialController::StartNewCycle().add([this] { ++new_cycles_; });
  }
  // Gives the empty string for a track with nothing on it, which is how the Stop test recognises a
  // cleared track.
  std::string Current(int track = 0) const {
    const auto entry = finger_->state()->current(track);
    return entry ? std::string(entry->animation_name()) : std::string();
  }
  bool Shown() const { return finger_->object().active_self(); }

  engine::Ref<engine::skeleton::SkeletonAnimation> finger_;
  TutorialManager* manager_ = nullptr;
  int first_starts_ = 0;
  int new_cycles_ = 0;
};

// After Tap and Shake the clock stands 0.05 s into the 1 s wait. Another 0.9 makes 0.95, still
// hidden; another 0.1 makes 1.05, so the list has restarted. The restart raises the new-cycle
// event and leaves the first-start count at 1.
TEST_F(StepListTest, StepsLastOneLoopOfTheirAnimationThenTheListWaitsAndRepeats) {
  EXPECT_EQ(TutorialManager::Instance().get(), manager_);
  manager_->Play({TutorialItem(FingerAnimations::Tap, Vector3(1, 0, 0)),
                  TutorialItem(FingerAnimations::Shake, Vector3(2, 0, 0))},
                 1.0F);
  EXPECT_EQ(first_starts_, 1);
  EXPECT_EQ(Current(), "Tap");
  EXPECT_EQ(finger_->transform().position(), Vector3(1, 0, 0));
  Run(Length("Tap") + 0.05);
  EXPECT_EQ(Current(), "Shake");
  EXPECT_EQ(finger_->transform().position(), Vector3(2, 0, 0));
  Run(Length("Shake"));
  EXPECT_FALSE(Shown());
  EXPECT_EQ(new_cycles_, 0);
  Run(0.9);
  EXPECT_FALSE(Shown());
  Run(0.1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Current(), "Tap");
  EXPECT_EQ(new_cycles_, 1);
  EXPECT_EQ(first_starts_, 1);
}

// At speed 2 the finger is 2 units from its start after 1 s. The path to (5, 0, 0) would keep y at
// 0, so y above 0 shows that it heads for the target instead; z stays 0 although the target's is
// 3.
TEST_F(StepListTest, WithATargetTheFingerFollowsAndPathStepsNeverAdvance) {
  engine::Transform& target = Marker("target", Vector3(10, 4, 3));
  manager_->Play({TutorialItem(FingerAnimations::Tap, Vector3(0, 0, 0), {{5, 0, 0}}, true, 1.0F)}, 0, true,
                 target.ref_as<engine::Transform>(), 2.0F);
  EXPECT_TRUE(manager_->m_IsMove);
  Run(1);
  const Vector3 at = finger_->transform().position();
  EXPECT_NEAR(Vector3::distance(at, Vector3(0, 0, 0)), 2.0F, 0.05F);
  EXPECT_GT(at.y, 0);
  EXPECT_EQ(at.z, 0);
  // Neither five more loops of Tap nor the step's 1 s of path time ends the step while a target is
  // followed.
  Run(5 * Length("Tap"));
  EXPECT_EQ(manager_->tutorial.m_CurrentStep, 0);
  EXPECT_TRUE(Shown());
}

// The 2 s cover the whole path of two points, not one leg: the step is still current at 1 s and
// over at 2.05 s.
TEST_F(StepListTest, PathStepsMoveAlongTheirPathThenAdvance) {
  manager_->Play(
      {TutorialItem(FingerAnimations::Tap_Down_Idle, Vector3(0, 0, 0), {{1, 0, 0}, {3, 0, 0}}, 2.0F),
       TutorialItem(FingerAnimations::Tap, Vector3(0, 0, 0))});
  Run(1);
  EXPECT_EQ(manager_->tutorial.m_CurrentStep, 0);  // the looping animation's end does not advance a path step
  Run(1.05);
  EXPECT_EQ(manager_->tutorial.m_CurrentStep, 1);
  EXPECT_EQ(Current(), "Tap");
}

// Stop(true) comes during Tap, yet Shake and Wipe still play. Afterwards the cycle is inactive and
// the finish flag is down again, and 3 s more bring no repeat.
TEST_F(StepListTest, StopAtTheEndOfTheCyclePlaysTheRestFirst) {
  manager_->Play({TutorialItem(FingerAnimations::Tap, Vector3(0, 0, 0)),
                  TutorialItem(FingerAnimations::Shake, Vector3(0, 0, 0)),
                  TutorialItem(FingerAnimations::Wipe, Vector3(0, 0, 0))});
  manager_->Stop(true);
  Run(Length("Tap") + 0.05);
  EXPECT_EQ(Current(), "Shake");
  Run(Length("Shake"));
  EXPECT_EQ(Current(), "Wipe");
  Run(Length("Wipe"));
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(manager_->tutorial.m_Cycle.is_active());
  EXPECT_FALSE(manager_->tutorial.m_IsFinishCurrentCycle);
  Run(3);
  EXPECT_FALSE(Shown());
}

TEST_F(StepListTest, StopClearsEveryTrackAndEndsTheMoves) {
  manager_->Play({TutorialItem(FingerAnimations::Tap_Down_Idle, Vector3(0, 0, 0), {{4, 0, 0}}, 2.0F),
                  TutorialItem(FingerAnimations::Shake, Vector3(0, 0, 0), 1)});
  const auto move = engine::tw::tweens().active_count();
  // Without a running move here, the later count of 0 would prove nothing.
  ASSERT_GT(move, 0U);
  manager_->Stop();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Current(0), "");
  EXPECT_EQ(Current(1), "");
  EXPECT_EQ(engine::tw::tweens().active_count(), 0U);
  const Vector3 stopped = finger_->transform().position();
  // The finger is shown again so that a leftover move or cycle would have a live object to act on;
  // its position must still hold.
  finger_->object().set_active(true);
  Run(1);
  EXPECT_EQ(finger_->transform().position(), stopped);
}

// Two Play calls leave two advances per animation end, so one Tap goes from step 0 to step 2.
// Three steps are needed for index 2 to exist without wrapping round.
TEST_F(StepListTest, PlayingTwiceWithoutStopAdvancesTwicePerEnd) {
  const std::vector<std::optional<TutorialItem>> steps = {
      TutorialItem(FingerAnimations::Tap, Vector3(0, 0, 0)),
      TutorialItem(FingerAnimations::Tap, Vector3(1, 0, 0)),
      TutorialItem(FingerAnimations::Tap, Vector3(2, 0, 0))};
  manager_->Play(steps);
  manager_->Play(steps);
  Run(Length("Tap") + 0.05);
  EXPECT_EQ(manager_->tutorial.m_CurrentStep, 2);
}

TEST_F(StepListTest, EmptyAndMissingStepsAreErrors) {
  manager_->Play({});
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Tutorial item list is EMPTY. Add TutorialItem"));
  // The index in the message counts from 0. One missing entry keeps the whole list from starting,
  // even though the first step is valid, hence no first start.
  manager_->Play({TutorialItem(FingerAnimations::Tap, Vector3(0, 0, 0)), std::nullopt});
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Tutorial 1 is null in TutorialItem list"));
  EXPECT_EQ(first_starts_, 0);
}

// The running list keeps the 0.5 s it was played with: 0.6 s after Tap ends the finger is back,
// where a 3 s wait would still hide it.
TEST_F(StepListTest, SetDelayAfterPlayWaitsForTheNextPlay) {
  manager_->Play({TutorialItem(FingerAnimations::Tap, Vector3(0, 0, 0))}, 0.5F);
  manager_->SetDelay(3);
  Run(Length("Tap") + 0.6);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(manager_->tutorial.m_Delay, 0.5F);
}

TEST_F(StepListTest, StepsCarryTheirDefaultsAndSetTheFingersSorting) {
  const TutorialItem plain(FingerAnimations::Tap, Vector3(0, 0, 0));
  EXPECT_EQ(plain.m_TrackIndex, 0);
  EXPECT_TRUE(plain.m_Loop);
  EXPECT_TRUE(plain.m_Path.empty());
  EXPECT_EQ(plain.m_SortingOrder, 50);
  EXPECT_EQ(plain.m_SortingLayerName, "Default");
  // With four arguments the float is the move time and looping keeps its default; the
  // five-argument form takes the loop flag before the time.
  const TutorialItem moving(FingerAnimations::Tap, Vector3(0, 0, 0), {{1, 0, 0}}, 2.0F);
  EXPECT_TRUE(moving.m_Loop);
  EXPECT_FLOAT_EQ(moving.m_Time, 2);
  const TutorialItem once(FingerAnimations::Tap, Vector3(0, 0, 0), {{1, 0, 0}}, false, 2.0F);
  EXPECT_FALSE(once.m_Loop);

  manager_->tutorial.Initialize(finger_);
  manager_->tutorial.AddTutorialItem(FingerAnimations::Shake, 0, Vector3(0, 0, 0), {}, true, 0);
  // A step added from loose values gets sorting order 25, while a constructed TutorialItem
  // defaults to 50.
  EXPECT_EQ(manager_->tutorial.m_AnimationList.back().m_SortingOrder, 25);
  manager_->tutorial.AddTutorialItem(TutorialItem(FingerAnimations::Tap, Vector3(0, 0, 0), 0, true, 7, 3));
  manager_->tutorial.Play();
  EXPECT_EQ(finger_->sorting_order, 25);
  // Sorting is applied as a step begins, so order 7 and layer 3 appear once Shake has ended.
  Run(Length("Shake") + 0.05);
  EXPECT_EQ(finger_->sorting_order, 7);
  EXPECT_EQ(finger_->object().layer(), 3);
  EXPECT_EQ(finger_->sorting_layer_name(), "Default");
}

}  // namespace
}  // namespace KWO::testing
