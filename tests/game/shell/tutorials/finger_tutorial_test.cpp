/*
 * Checks how a FingerTutorial plays a list of primitives on one pooled finger: step order, passes,
 * skipping, pausing, hiding and stopping. A tutorial holds its finger from construction, before
 * Play, and gives it back when it completes or is stopped. The taps that Step makes write their
 * names to played_ as they start, and completions_ counts the tutorial's own completion callback.
 * Run times are given in tap lengths, because one tap loop lasts one Tap animation.
 */
#include "game/shell/tutorials/finger_tutorial.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "finger_fixture.hpp"
#include "game/shell/tutorials/drag_n_drop.hpp"
#include "game/shell/tutorials/pose_primitives.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"

namespace KWO::testing {
namespace {

using namespace KWO_Tutorials;
using engine::Vector3;

class FingerTutorialTest : public FingerTest {
 protected:
  // Runs before a test body builds a tutorial, since a tutorial built from steps already has its
  // finger when its constructor returns.
  FingerTutorialTest() { FingerManager::Init(); }

  // A tap named for the trace, with `loops` loops.
  std::shared_ptr<Tap> Step(const std::string& name, int loops = 1) {
    auto tap = std::make_shared<Tap>(Vector3(0, 0, 0));
    // The name is captured by value because the parameter is gone when the callback runs. It is
    // recorded once per play of the tap, not once per loop: two loops still add one entry.
    tap->SetLoops(loops).OnStart([this, name] { played_.push_back(name); });
    return tap;
  }

  std::vector<std::string> played_;
  int completions_ = 0;
};

TEST_F(FingerTutorialTest, PlaysItsStepsInOrderForEveryPass) {
  auto tutorial = std::make_shared<FingerTutorial>(
      std::vector<FingerTutorial::PrimitivePtr>{Step("p1"), Step("p2"), Step("p3")});
  tutorial->SetLoops(2).OnComplete([this] { ++completions_; });
  EXPECT_FALSE(tutorial->finger->isAvaliable());
  EXPECT_FALSE(tutorial->finger->object().active_self());
  tutorial->Play();
  EXPECT_TRUE(tutorial->IsPlaying());
  // Three steps in two passes make six taps; the extra second would expose a seventh start or a
  // second completion.
  Run(6 * Length("Tap") + 1);
  EXPECT_EQ(played_, (std::vector<std::string>{"p1", "p2", "p3", "p1", "p2", "p3"}));
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(tutorial->IsPlaying());
  EXPECT_TRUE(tutorial->finger->isAvaliable());
  EXPECT_FALSE(tutorial->finger->object().active_self());
}

TEST_F(FingerTutorialTest, LoopsBelowOnePlayOnePass) {
  auto tutorial =
      std::make_shared<FingerTutorial>(std::vector<FingerTutorial::PrimitivePtr>{Step("p1"), Step("p2")});
  // Zero passes count as one: four tap lengths leave room for a second pass of two steps, yet each
  // name appears once.
  tutorial->SetLoops(0).OnComplete([this] { ++completions_; }).Play();
  Run(4 * Length("Tap"));
  EXPECT_EQ(played_, (std::vector<std::string>{"p1", "p2"}));
  EXPECT_EQ(completions_, 1);
}

TEST_F(FingerTutorialTest, OneStepEndsTheTutorialItself) {
  auto endless = std::make_shared<FingerTutorial>(Step("endless", -1));
  endless->OnComplete([this] { ++completions_; }).Play();
  Run(5 * Length("Tap"));
  EXPECT_TRUE(endless->IsPlaying());
  endless->Stop();
  EXPECT_TRUE(endless->finger->isAvaliable());
  EXPECT_FALSE(endless->IsPlaying());

  auto twice = std::make_shared<FingerTutorial>(Step("twice", 2));
  // The tutorial's three passes and its completion callback have no effect with a single step. The
  // step's two loops end it, so three tap lengths are enough and completions_ stays 0.
  twice->SetLoops(3).OnComplete([this] { ++completions_; }).Play();
  Run(3 * Length("Tap"));
  EXPECT_FALSE(twice->IsPlaying());
  EXPECT_TRUE(twice->finger->isAvaliable());
  EXPECT_EQ(completions_, 0);
  EXPECT_EQ(played_.size(), 2U);  // one start each
}

TEST_F(FingerTutorialTest, HideKeepsTheUpdateCallbackAliveAndShowReplaysTheStep) {
  auto step = Step("p1", 5);
  int loops_done = 0;
  step->OnStepComplete([&] { ++loops_done; });
  auto tutorial = std::make_shared<FingerTutorial>(step);
  int updates = 0;
  tutorial->OnUpdate([&] { ++updates; }).Play();
  Run(2.5 * Length("Tap"));
  ASSERT_EQ(loops_done, 2);  // in its third loop
  tutorial->Hide();
  EXPECT_FALSE(tutorial->finger->object().active_self());
  EXPECT_FALSE(tutorial->IsPlaying());
  const int before = updates;
  Run(10 * Length("Tap"));
  EXPECT_GT(updates, before + 10);
  EXPECT_EQ(loops_done, 2);
  tutorial->Show();
  EXPECT_TRUE(tutorial->finger->object().active_self());
  EXPECT_FALSE(tutorial->hideFingerTween.is_active());
  // Two loops were done before hiding, and 4.5 lengths add four, which gives six. Resuming in the
  // third loop instead would have stopped at the step's five loops.
  Run(4.5 * Length("Tap"));
  EXPECT_EQ(loops_done, 6);  // the replay began at its first loop again
  EXPECT_TRUE(tutorial->IsPlaying());
}

TEST_F(FingerTutorialTest, NextStepOnTheLastStepOfTheLastPassCompletes) {
  auto tutorial = std::make_shared<FingerTutorial>(
      std::vector<FingerTutorial::PrimitivePtr>{Step("p1", -1), Step("p2", -1)});
  // Both steps loop without end, so only NextStep can move on. The second call completes the
  // tutorial at once, with no frame in between.
  tutorial->OnComplete([this] { ++completions_; }).Play();
  StepFine();
  tutorial->NextStep();
  StepFine();
  EXPECT_EQ(played_, (std::vector<std::string>{"p1", "p2"}));
  EXPECT_EQ(completions_, 0);
  tutorial->NextStep();
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(tutorial->finger->isAvaliable());
}

TEST_F(FingerTutorialTest, PauseThenShowAnimatesAgain) {
  auto tutorial = std::make_shared<FingerTutorial>(Step("p1", -1));
  tutorial->Play();
  tutorial->Pause();
  EXPECT_FLOAT_EQ(tutorial->finger->skeleton->time_scale, 0);
  EXPECT_FALSE(tutorial->IsPlaying());
  tutorial->Show();
  EXPECT_FLOAT_EQ(tutorial->finger->skeleton->time_scale, 1);
  const float before = tutorial->finger->skeleton->state()->current(0)->track_time();
  Run(0.1);
  EXPECT_GT(tutorial->finger->skeleton->state()->current(0)->track_time(), before);
}

TEST_F(FingerTutorialTest, BeforePlayAndWithoutStepsNothingHappens) {
  auto tutorial = std::make_shared<FingerTutorial>(Step("p1"));
  tutorial->NextStep();
  tutorial->Pause();
  tutorial->Show();
  tutorial->Hide();
  EXPECT_TRUE(played_.empty());
  EXPECT_FALSE(tutorial->finger->object().active_self());
  EXPECT_FALSE(tutorial->hideFingerTween.is_active());
  FingerTutorial empty;
  empty.Play();
  EXPECT_FALSE(empty.IsPlaying());
  EXPECT_FALSE(empty.finger);
}

TEST_F(FingerTutorialTest, StoppingMidDragDoesNotChainOntoTheReleasedFinger) {
  auto drop = std::make_shared<DragNDrop>(Vector3(0, 0, 0), Vector3(3, 0, 0), 1.0F);
  int drop_completions = 0;
  drop->SetLoops(2).OnComplete([&] { ++drop_completions; });
  auto tap = Step("tap", -1);
  auto tutorial = std::make_shared<FingerTutorial>(std::vector<FingerTutorial::PrimitivePtr>{drop, tap});
  tutorial->Play();
  Run(0.5);
  // Half a second falls inside the first of two loops, whose move alone lasts 1 s. Stopping still
  // fires the drop's completion once, and that must not start the tap, because the finger is
  // already released.
  tutorial->Stop();
  EXPECT_EQ(drop_completions, 1);
  EXPECT_FALSE(tutorial->finger->object().active_self());
  EXPECT_TRUE(tutorial->finger->isAvaliable());
  EXPECT_FALSE(tap->tween.is_active());
  EXPECT_TRUE(played_.empty());
}

TEST_F(FingerTutorialTest, AReleasedFingerKeepsItsParentUntilTheNextHoldReparentsIt) {
  engine::Transform& first_tool = Marker("knife", Vector3(1, 0, 0));
  engine::Transform& second_tool = Marker("spoon", Vector3(-1, 0, 0));
  auto hold = std::make_shared<TapNHold>(Vector3(0, 0, 0), 5.0F);
  auto first = std::make_shared<FingerTutorial>(hold);
  hold->SetParent(first_tool.ref_as<engine::Transform>());
  first->Play();
  EXPECT_EQ(first->finger->transform().parent(), &first_tool);
  first->Stop();
  EXPECT_EQ(first->finger->transform().parent(), &first_tool);

  auto next_hold = std::make_shared<TapNHold>(Vector3(0, 0, 0), 5.0F);
  auto second = std::make_shared<FingerTutorial>(next_hold);
  // The rest only means something if the second tutorial got the same finger back, still parented
  // to the knife.
  ASSERT_EQ(second->finger, first->finger);
  next_hold->SetParent(second_tool.ref_as<engine::Transform>());
  second->Play();
  EXPECT_EQ(second->finger->transform().parent(), &second_tool);
  EXPECT_TRUE(second->finger->object().active_in_hierarchy());
}

}  // namespace
}  // namespace KWO::testing
