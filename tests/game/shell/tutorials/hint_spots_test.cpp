/*
 * Tests the on-screen hints: a hand that visits a list of targets, a chain of spots that each own
 * a finger, and objects whose scale pulses. The hand and the spots are set up on inactive objects
 * and switched on afterwards, so their fields are filled before they become active. The tests then
 * advance simulated time in small fixed frames and read visibility, position or scale around the
 * moment a change is due. The pulse tests use 0.02 s frames, one per expected change of scale, and
 * the others mostly 0.05 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../shell_fixture.hpp"
#include "engine/animator/animation_clip.hpp"
#include "engine/animator/animator.hpp"
#include "engine/animator/animator_controller.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"
#include "game/shell/tutorials/scaler_controller.hpp"
#include "game/shell/tutorials/test_scaling.hpp"

namespace KWO::testing {
namespace {

using engine::Vector3;

class HintSpotsTest : public ShellTest {
 protected:
  static constexpr double kFine = 0.05;
  // Adding 0.5 rounds to the nearest frame count instead of cutting off, so a quotient that lands
  // just under a whole number loses no frame: 0.9 s gives 18 frames.
  void Run(double seconds) { engine_.step_frames(static_cast<int>(seconds / kFine + 0.5), kFine); }
  engine::Ref<engine::Transform> Target(Vector3 at) {
    engine::SceneObject& object = engine_.create_object("target");
    object.transform().set_position(at);
    return object.transform().ref_as<engine::Transform>();
  }
};

class HelpFingerTest : public HintSpotsTest {
 protected:
  HelpFingerTest() {
    hand_ = &engine_.create_object("hand");
    engine::SceneObject& host = Inactive("help");
    help_ = &host.add_component<HelpFingerController>();
    help_->_fingerHelper = hand_->ref();
    help_->_showTimeOnEach = 2;
    help_->_cooldownBetweenTargets = 1;
    help_->_listTargets = {Target({1, 0, 0}), Target({2, 0, 0}), Target({3, 0, 0})};
    host.set_active(true);
    Step();
    // Each frame the hand is shown: (time, x) when it appears.
    hand_watch_ = [this] {
      const bool shown = hand_->active_self();
      // Only the change from hidden to shown is recorded, so one visit gives one entry however
      // many frames it lasts.
      if (shown && !was_shown_) appearances_.push_back({Now() - t0_, hand_->transform().position().x});
      was_shown_ = shown;
    };
  }
  void Watch(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFine + 0.5); ++i) {
      engine_.step_frames(1, kFine);
      hand_watch_();
    }
  }
  struct Appearance {
    double at;
    float x;
  };

  engine::SceneObject* hand_ = nullptr;
  HelpFingerController* help_ = nullptr;
  std::vector<Appearance> appearances_;
  std::function<void()> hand_watch_;
  bool was_shown_ = false;
  double t0_ = 0;
};

TEST_F(HelpFingerTest, VisitsTheTargetsInListOrderUntilHidden) {
  EXPECT_FALSE(hand_->active_self());  // hidden at the first frame
  t0_ = Now();
  help_->ShowFinger();
  // The hand can appear inside ShowFinger itself, so look once before any frame passes to catch
  // the visit at time 0.
  hand_watch_();
  // Visits begin at 0, 3, 6 and 9 s; the fourth wraps round to the first target, and 9.5 s ends
  // before a fifth at 12 s.
  Watch(9.5);
  ASSERT_EQ(appearances_.size(), 4U);
  const std::vector<double> times = {0, 3, 6, 9};
  const std::vector<float> xs = {1, 2, 3, 1};
  for (std::size_t i = 0; i < times.size(); ++i) {
    EXPECT_NEAR(appearances_[i].at, times[i], 1.5 * kFine) << i;
    EXPECT_EQ(appearances_[i].x, xs[i]) << i;
  }
}

TEST_F(HelpFingerTest, HidingDuringAVisitHidesAtOnceForGood) {
  help_->ShowFinger();
  Run(1);
  ASSERT_TRUE(hand_->active_self());
  help_->HideFinger();
  EXPECT_FALSE(hand_->active_self());
  EXPECT_FALSE(help_->IsShow);
  Run(10);
  EXPECT_FALSE(hand_->active_self());
}

TEST_F(HelpFingerTest, OneTargetIsReadAnewAtEachVisit) {
  help_->ShowFinger(1, Vector3(0, 1, 0));
  EXPECT_EQ(hand_->transform().position(), Vector3(2, 1, 0));
  help_->_listTargets[1]->set_position(Vector3(5, 5, 0));
  // The next visit starts after 2 s shown and 1 s of cooldown, and reads the target again: (5, 5,
  // 0) plus the offset (0, 1, 0) gives (5, 6, 0).
  Run(3.1);
  EXPECT_TRUE(hand_->active_self());
  EXPECT_EQ(hand_->transform().position(), Vector3(5, 6, 0));
  help_->RemoveIndex(1);
  EXPECT_FALSE(hand_->active_self());
  EXPECT_EQ(help_->_listTargets.size(), 2U);
}

class SpotChainTest : public HintSpotsTest {
 protected:
  SpotChainTest() {
    engine_.module_state<engine::RenderWorld>().set_screen_size(160, 90);
    engine::SceneObject& camera = engine_.create_object("Camera");
    // The camera sits at x = 0, so the screen centre (80, 45) falls on the first spot, while the
    // second at x = 30 lies away from it.
    camera.transform().set_position({0, 0, -10});
    camera.add_component<engine::Camera>().main = true;
    engine::SceneObject& host = Inactive("spots");
    list_ = &host.add_component<ListFingerObjects>();
    for (const float x : {0.0F, 30.0F}) list_->_listObjects.push_back(Spot(x));
    list_->_secondsToActivateHelpFinger = 2;
    host.set_active(true);
    Step();
  }
  engine::Ref<FingerFinder> Spot(float x) {
    engine::SceneObject& spot = Inactive("spot");
    spot.transform().set_position({x, 0, 0});
    spot.add_component<engine::BoxCollider2D>().size = {2, 2};
    // FingerFinder looks for a child of this name and warns without one, so the child exists
    // before the component is added.
    engine::SceneObject& finger = engine_.create_object("Finger", &spot.transform());
    finger.set_active(false);
    auto& finder = spot.add_component<FingerFinder>();
    spot.set_active(true);
    return finder.ref_as<FingerFinder>();
  }
  bool FingerShown(std::size_t spot) const { return list_->_listObjects[spot]->_finger->active_self(); }

  ListFingerObjects* list_ = nullptr;
  engine::InputInjector input_{engine_};
};

TEST_F(SpotChainTest, ATouchOnTheCurrentSpotShowsTheNextAfterItsAnimationAndTheWait) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->length = 1.5F;
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorState state;
  state.name = "Done";
  state.clip = clip;
  controller->layers.emplace_back().states.push_back(state);
  engine::SceneObject& first = list_->_listObjects[0]->object();
  first.set_active(false);
  first.add_component<engine::Animator>().controller = controller;
  first.set_active(true);
  EXPECT_EQ(ListFingerObjects::inst().get(), list_);
  list_->isAutoNext = true;
  list_->StartObject();
  Run(0.9);
  EXPECT_FALSE(FingerShown(0));
  Run(0.2);
  EXPECT_TRUE(FingerShown(0));

  input_.press({80, 45});
  Step();
  input_.release({80, 45});
  EXPECT_EQ(list_->_lastClickedGO.get(), &first);
  EXPECT_EQ(list_->_currIndex, 1);
  EXPECT_FALSE(FingerShown(0));
  // The wait is the 1.5 s clip plus the configured 2 s, 3.5 s in all: the second finger is still
  // hidden at 3.4 s and shown at 3.6 s.
  Run(3.4);
  EXPECT_FALSE(FingerShown(1));
  Run(0.2);
  EXPECT_TRUE(FingerShown(1));
}

TEST_F(SpotChainTest, ADealtWithSpotStaysHiddenUntilReset) {
  FingerFinder& spot = *list_->_listObjects[0];
  spot.Activate(true);
  EXPECT_TRUE(FingerShown(0));
  // Hiding a spot marks it as dealt with, so later calls to show it do nothing until ResetParams
  // clears that.
  spot.Activate(false);
  spot.Activate(true);
  EXPECT_FALSE(FingerShown(0));
  spot.ResetParams();
  spot.Activate(true);
  EXPECT_TRUE(FingerShown(0));

  // With two spots the index goes 0, 1, 2 and stays at 2, one past the last, as the end of the
  // chain.
  list_->NextObject(ListFingerObjects::kConfiguredSeconds);
  list_->NextObject();
  EXPECT_EQ(list_->_currIndex, 2);
  list_->NextObject();
  EXPECT_EQ(list_->_currIndex, 2);
}

// A call shows the spot it names after 1 s plus its seconds less 1 s, and
// leaves the current index alone; an index past the list shows nothing.
TEST_F(SpotChainTest, ACallShowsTheNamedSpotAfterItsWait) {
  list_->Call(1, 3);
  Run(2.9);
  EXPECT_FALSE(FingerShown(1));
  Run(0.2);
  EXPECT_TRUE(FingerShown(1));
  EXPECT_FALSE(FingerShown(0));
  EXPECT_EQ(list_->_currIndex, 0);
  list_->Call(2, 0);
  Run(2);
  EXPECT_FALSE(log_.contains(engine::LogLevel::Error, ""));
}

TEST_F(SpotChainTest, ASpotWithoutAFingerChildWarns) {
  engine::SceneObject& bare = engine_.create_object("Plate");
  bare.add_component<FingerFinder>().Activate(true);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "FingerFinder : No child by name Finger. Plate"));
}

class PulseTest : public HintSpotsTest {
 protected:
  TestScaling& Pulsing(const std::string& name) {
    TestScaling& scaling = engine_.create_object(name).add_component<TestScaling>();
    Step();  // its first frame saves the base
    return scaling;
  }
  void PhysicsSteps(int steps) { engine_.step_frames(steps, 0.02); }
};

TEST_F(PulseTest, TheScaleSwingsBetweenAStepAboveTheBaseAndAStepBelowTheFactor) {
  TestScaling& dish = Pulsing("dish");
  ScalerController::StartScale(dish.ref_as<TestScaling>());
  float x = 1;
  float step = 0.01F;
  float lowest = x;
  float highest = x;
  for (int i = 0; i < 80; ++i) {
    // Between 0.7 and 1.0 both conditions hold and the two flips cancel, so the direction stays.
    // Only the first holds at 1.01, which turns the scale down, and only the second at 0.69, which
    // turns it up. From 1 the first step goes up to 1.01, then down; 80 steps cover more than the
    // 64 of a full swing.
    if (x >= 1.0F * 0.7F) step = -step;
    if (x <= 1.0F) step = -step;
    x += step;
    PhysicsSteps(1);
    ASSERT_FLOAT_EQ(dish.transform().local_scale().x, x) << i;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_NEAR(lowest, 0.69F, 1e-4);
  EXPECT_NEAR(highest, 1.01F, 1e-4);
}

TEST_F(PulseTest, StartScaleStopsThePreviousObjectAtItsBase) {
  TestScaling& first = Pulsing("first");
  TestScaling& second = Pulsing("second");
  ScalerController::StartScale(first.ref_as<TestScaling>());
  // The scale runs 1.01, 1.00, 0.99, 0.98, 0.97. After two steps it would be back at the base and
  // the reset below would prove nothing.
  PhysicsSteps(5);
  ASSERT_NE(first.transform().local_scale().x, 1.0F);
  ScalerController::StartScale(second.ref_as<TestScaling>(), true);
  EXPECT_EQ(first.transform().local_scale(), Vector3(1, 1, 1));
  EXPECT_FALSE(first.isScaling);
  EXPECT_TRUE(second.isScaling);
  engine_.time().set_time_scale(0);
  const Vector3 paused = second.transform().local_scale();
  PhysicsSteps(10);
  EXPECT_EQ(second.transform().local_scale(), paused);
  engine_.time().set_time_scale(1);
  second.CorrectClick();
  PhysicsSteps(3);
  EXPECT_EQ(second.transform().local_scale(), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace KWO::testing
