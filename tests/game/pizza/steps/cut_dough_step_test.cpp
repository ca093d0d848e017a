/*
 * Runs the dough-cutting step on a three-dot cutter and checks its spoken lines, its finger tips
 * and how it reports its end. The tests call Initiate and StartStep, tap the dots in order and
 * step frames until the knife has gone round. Results come back through the finish event, the
 * voice channel and the first primitive of the finger tutorial. Two tests take data away before
 * Initiate to see whether the step still speaks or fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/cutting/cutting_fixture.hpp"
#include "game/pizza/steps/step2_cut_dough.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/tutorials/finger_fixture.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::ACookingStepController;
using Game::Scripts::Cooking::Step2CutDough;

// The cutting step over the rig of the cutting fixture with three dots.
class CutDoughStepTest : public CuttingTest {
 protected:
  CutDoughStepTest() {
    KWO::testing::AddTestFingerTemplate(engine_);
    MakePool(4, false);
    // Dots given here at distance 1.6 are tapped and pointed at by the tests at distance 2, a
    // factor of 1.25. Change these positions and the literal points in the tests must follow.
    cutter_ = &Cutter({{true, {-1.6F, 0, 0}}, {true, {0, 1.6F, 0}}, {true, {1.6F, 0, 0}}});
    step_ = &engine_.create_object("Step").add_component<Step2CutDough>();
    step_->cuttingController = cutter_->ref_as<CookingCuttingController>();
    // Keeps each report in order, so a failure, a repeated finish and no finish at all can be told
    // apart.
    step_->AddCookStepFinish([this](ACookingStepController&, bool success) { reports_.push_back(success); });
  }

  static bool Says(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE); }
  // Where the finger's tap is shown, or none.
  static std::optional<engine::Vector3> FingerTap() {
    const auto finger = PlayerHelperManager::FingerTutorial();
    // None covers a missing finger, one that is not playing and an empty list; a first primitive
    // that is not a tap gives none as well. Callers assert a value before reading it.
    if (!finger || !finger->IsPlaying() || finger->primitiveList.empty()) return std::nullopt;
    const auto* tap = dynamic_cast<const KWO_Tutorials::Tap*>(finger->primitiveList.front().get());
    if (tap == nullptr) return std::nullopt;
    return tap->position;
  }

  CookingCuttingController* cutter_ = nullptr;
  Step2CutDough* step_ = nullptr;
  std::vector<bool> reports_;
};

TEST_F(CutDoughStepTest, BothLinesPlayBackToBackAndEachTipPointsAtTheNextDot) {
  step_->Initiate();
  step_->StartStep();
  Step();
  EXPECT_TRUE(Says("pizza-qz-69"));
  EXPECT_TRUE(cutter_->IsActive());
  ASSERT_TRUE(FingerTap());
  EXPECT_EQ(*FingerTap(), engine::Vector3(-2, 0, 0));
  // Leaves as soon as the first line ends; the limit of 50 frames keeps an endless line from
  // hanging the test.
  for (int frame = 0; frame < 50 && Says("pizza-qz-69"); ++frame) Step();
  Step(2);
  EXPECT_TRUE(Says("pizza-qz-70")) << "queued behind the first line";

  TapAt({-2, 0});
  // Called directly instead of waiting for the idle delay. The left dot is already tapped, so the
  // tip must move on to the top one.
  step_->ShowTip();  // the next idle tip
  ASSERT_TRUE(FingerTap());
  EXPECT_EQ(*FingerTap(), engine::Vector3(0, 2, 0));
}

TEST_F(CutDoughStepTest, CuttingAlongAllDotsCompletesTheStep) {
  step_->Initiate();
  step_->StartStep();
  // The three taps follow each other with no frame between them, so the knife has had no time to
  // move when the reports are checked.
  for (const engine::Vector2 dot : {engine::Vector2{-2, 0}, engine::Vector2{0, 2}, engine::Vector2{2, 0}}) TapAt(dot);
  EXPECT_TRUE(reports_.empty()) << "not before the knife has gone round";
  Step(70);
  // Comparing the whole vector demands exactly one report, and a successful one.
  ASSERT_EQ(reports_, std::vector<bool>{true});
  EXPECT_TRUE(step_->isComplete);
  EXPECT_FALSE(cutter_->IsActive());
}

TEST_F(CutDoughStepTest, WithoutADotTheTipOnlySpeaks) {
  // Emptied before Initiate: the step then starts with no dot to point at, yet still gives its
  // instruction.
  cutter_->doughDatabase.clear();
  step_->Initiate();
  step_->StartStep();
  Step();
  EXPECT_TRUE(Says("pizza-qz-69"));
  EXPECT_FALSE(FingerTap());
}

TEST_F(CutDoughStepTest, AControllerThatCannotInitiateFailsTheStep) {
  cutter_->pizzaDatabase = nullptr;
  step_->Initiate();
  // The failure is reported from within Initiate, before StartStep or any frame.
  EXPECT_EQ(reports_, std::vector<bool>{false});
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Step2_CutDough.Initiate: can't initiate!"));
}

}  // namespace
}  // namespace pizza_testing
