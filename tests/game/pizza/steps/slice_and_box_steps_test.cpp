/*
 * Tests the slicing step and the boxing step over the scene of LastStepsTest. The slicing tests
 * call the knife's drag methods and follow its CuttingComplete event into the step's finish
 * report. The boxing tests drop the pizza on a box, whose closing animation calls back into the
 * step through an animation trigger, and compare the times of drop, closing and finish. Both
 * fixtures wire the step in their constructor, and a test then calls Initiate before StartStep.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/animator/animator_controller.hpp"
#include "engine/core/errors.hpp"
#include "game/pizza/kit/animation_trigger.hpp"
#include "game/pizza/kit/helper_item.hpp"
#include "game/pizza/steps/last_steps_fixture.hpp"
#include "game/pizza/steps/step8_cutting_pizza.hpp"
#include "game/pizza/steps/step9_put_pizza_into_box.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::Controller::CuttingKnifeController;
using Game::Scripts::Cooking::Step8CuttingPizza;
using Game::Scripts::Cooking::Step9PutPizzaIntoBox;

// The slicing step over a knife at the origin with one guide line at 0°.
class SliceStepTest : public LastStepsTest {
 protected:
  SliceStepTest() : LastStepsTest({{"pizza-qz-132", 2.3}, {"pizza-qz-133", 3.1}, {"pizza-qz-134", 2.0}}) {
    knife_ = &Tool<CuttingKnifeController>(
        [this](CuttingKnifeController& knife) {
          StayInPlace(knife);
          knife.pizzasManager = pizzas_;
          // The knife serves as its own pizza centre, so drag points given relative to the origin
          // set its angle directly.
          knife.pizzaCenterPosition = knife.transform().ref_as<engine::Transform>();
          engine::SceneObject& line = engine_.create_object("CuttingLine", &knife.transform());
          knife.cuttingLine = line.add_component<engine::SpriteRenderer>().ref_as<engine::SpriteRenderer>();
          engine::SceneObject& guide = engine_.create_object("Guide");
          // With a single guide one cut ends the slicing: it is one match out of one, and the
          // limit of twice the guides less one is also 1.
          knife.cuttingLineExamples = {guide.add_component<engine::SpriteRenderer>().ref_as<engine::SpriteRenderer>()};
        },
        "Knife");
    step_ = &engine_.create_object("Step8CuttingPizza").add_component<Step8CuttingPizza>();
    step_->cuttingKnifeController = knife_->ref_as<CuttingKnifeController>();
    step_->pizzaCenter = Place("PizzaCenter", {0, 0, 0}).ref_as<engine::Transform>();
    // Counted just to show that the number stays at zero through a whole run of lines.
    step_->AddCookStepStart([this] { ++started_; });
    CountFinishes(*step_);
    Step();
  }

  CuttingKnifeController* knife_ = nullptr;
  Step8CuttingPizza* step_ = nullptr;
  int started_ = 0;
};

TEST_F(SliceStepTest, TheThreeLinesPlayBackToBackAndEachTipQueuesBothHintsAgain) {
  step_->Initiate();
  step_->StartStep();
  EXPECT_TRUE(knife_->isActive);
  EXPECT_TRUE(FingerShown());
  // The clips last 2.3 + 3.1 + 2.0 = 7.4 s, which is 74 frames of 0.1 s, so 80 frames hear them
  // all and leave silence for the tips that follow.
  EXPECT_EQ(LinesHeard(80, {"pizza-qz-132", "pizza-qz-133", "pizza-qz-134"}),
            (std::vector<std::string>{"pizza-qz-132", "pizza-qz-133", "pizza-qz-134"}));
  step_->ShowTip();  // nothing plays now: the hints start at once
  step_->ShowTip();  // and again behind them
  // Two rounds of 3.1 + 2.0 s make 10.2 s, or about 102 frames, which fits into the 120.
  EXPECT_EQ(LinesHeard(120, {"pizza-qz-132", "pizza-qz-133", "pizza-qz-134"}),
            (std::vector<std::string>{"pizza-qz-133", "pizza-qz-134", "pizza-qz-133", "pizza-qz-134"}));
  EXPECT_EQ(started_, 0);  // the slicing step raises no start of its own
}

TEST_F(SliceStepTest, TheMatchingCutCompletesTheStepAndDisarmsTheKnife) {
  step_->Initiate();
  step_->StartStep();
  knife_->OnDragStart();
  // This point lies about 2.9 degrees above the guide's 0 (the arctangent of 0.1 / 2), well inside
  // the 16 degrees a cut may be off.
  knife_->OnDrag({2, 0.1F});
  knife_->OnDragEnd();
  EXPECT_EQ(finished_, 1);
  EXPECT_TRUE(step_->isComplete);
  EXPECT_FALSE(knife_->isActive);
  knife_->CuttingComplete.raise();  // a late report reaches the step no more
  EXPECT_EQ(finished_, 1);
}

// The boxing step: the box at (3, 0) whose animator closes on "CloseBox" in
// a 0.5 s clip ending with the event that the box's animation trigger relays
// to the step.
class BoxStepTest : public LastStepsTest {
 protected:
  BoxStepTest() : LastStepsTest({{"pizza-qz-136", 2.6}, {"pizza-qz-138", 2.2}}) {
    engine::SceneObject& box = engine_.create_object("Box");
    box.transform().set_position({3, 0, 0});
    // The box stays inactive until its animator has a controller and its trigger is added, so it
    // is switched on with both in place.
    box.set_active(false);
    auto& animator = box.add_component<engine::Animator>();
    animator.controller = engine_.resources().load<engine::AnimatorController>("Pizza/TestBox");
    auto& trigger = box.add_component<Game::Scripts::Vorlo::AnimationTrigger>();
    box.set_active(true);
    engine::SceneObject& kitchen = engine_.create_object("Step9PutPizzaIntoBox");
    // Inactive for the same reason: the step and its helper get their references and the tip delay
    // before either becomes active.
    kitchen.set_active(false);
    step_ = &kitchen.add_component<Step9PutPizzaIntoBox>();
    step_->pizzasManager = pizzas_;
    step_->pizzaBoxAnimator = animator.ref_as<engine::Animator>();
    step_->boxCenter = box.transform().ref_as<engine::Transform>();
    auto& helper = kitchen.add_component<Game::Scripts::Vorlo::HelperItem>();
    helper.delayBetweenTips = 1;
    helper.doInsteadPlayer = false;
    helper.helperItem = step_->ref_as<engine::Component>();
    kitchen.set_active(true);
    trigger.animationTriggered.add_listener([this] {
      // The time is taken before the step is told, so whatever the step does in PizzaBoxClosed
      // cannot shift it.
      closedAt_ = Now();
      step_->PizzaBoxClosed();
    });
    CountFinishes(*step_);
    Step();
  }

  double Now() { return engine_.time().unscaled_time_precise(); }

  Step9PutPizzaIntoBox* step_ = nullptr;
  // Negative until the box has closed; the tests use that as the sign that it is still open.
  double closedAt_ = -1;
};

TEST_F(BoxStepTest, AMissedDropLeavesTheStepWaitingWithItsTips) {
  step_->Initiate();
  step_->StartStep();
  EXPECT_TRUE(Says("pizza-qz-136"));
  EXPECT_EQ(PizzaDrag().TargetObject(), step_->boxCenter->object().ref());
  DropPizzaAt({1, 0, 0});  // 2 units short of the box
  EXPECT_FALSE(FingerShown());  // taking the pizza hid it
  bool tipAgain = false;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    // Remembers that the finger was seen at some frame, since it may be hidden again when the loop
    // ends.
    tipAgain = tipAgain || FingerShown();
  }
  EXPECT_TRUE(tipAgain);
  EXPECT_TRUE(PizzaDrag().isActive);
  // After a miss the pizza is back at its spawn place, ready to be dragged again.
  EXPECT_EQ(ThePizza().transform().position(), engine::Vector3(-4, 0, 0));
  EXPECT_LT(closedAt_, 0);
  EXPECT_EQ(finished_, 0);
}

TEST_F(BoxStepTest, TheBoxClosesAfterTheDropThenTheReadyLineAndTheStepEnds) {
  step_->Initiate();
  step_->StartStep();
  // Half a unit off the centre still counts as a hit, and the pizza is later expected at exactly
  // (3, 0).
  DropPizzaAt({3.5F, 0, 0});
  const double dropped = Now();
  EXPECT_FALSE(FingerShown());
  double finishedAt = -1;
  for (int frame = 0; frame < 100 && finished_ == 0; ++frame) {
    Step();
    // Taken in the first frame that shows the finish, so the time is exact to one frame.
    if (finished_ != 0) finishedAt = Now();
  }
  ASSERT_EQ(finished_, 1);
  EXPECT_TRUE(step_->isComplete);
  // A wait of 2.4 s comes before the 0.5 s closing clip, 2.9 s in all. The tolerance covers two
  // and a half frames of 0.1 s.
  EXPECT_NEAR(closedAt_ - dropped, 2.4 + 0.5, 0.25);
  EXPECT_NEAR(finishedAt - closedAt_, 2.4, 0.15);
  EXPECT_FALSE(FingerShown());  // no tips once the pizza is in the box
  EXPECT_EQ(ThePizza().transform().position(), engine::Vector3(3, 0, 0));
  DropPizzaAt({3, 0, 0});  // the drag ended with the drop: nothing more happens
  Step(60);
  EXPECT_EQ(finished_, 1);
}

TEST_F(BoxStepTest, TheClosedBoxCutsTheHintLineShortForTheReadyLine) {
  step_->Initiate();
  step_->StartStep();
  DropPizzaAt({3, 0, 0});
  ASSERT_TRUE(Says("pizza-qz-136"));
  // Stops in the frame in which the box closes, or after 60 frames; the assertion below then tells
  // the two apart.
  for (int frame = 0; frame < 60 && closedAt_ < 0; ++frame) Step();
  ASSERT_GE(closedAt_, 0);
  Step();
  EXPECT_FALSE(Says("pizza-qz-136"));
  EXPECT_TRUE(Says("pizza-qz-138"));
}

TEST_F(BoxStepTest, WithoutAPizzaTheStepCannotBegin) {
  pizzas_->pizzas.clear();
  try {
    step_->Initiate();
    // Reached when Initiate does not throw. An exception of another type passes the handler by and
    // fails the test as well.
    FAIL() << "initiated without a pizza";
  } catch (const engine::NullReferenceError& error) {
    EXPECT_STREQ(error.what(), "Step9PutPizzaIntoBox: Pizza not found!");
  }
}

}  // namespace
}  // namespace pizza_testing
