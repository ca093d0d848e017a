/*
 * Checks how cooking steps follow one another, from the first announcement to the change to the
 * eating scene. A step is announced, initiated and started one second after the kitchen starts or
 * the previous step succeeds; when none is left, the steps' data is cleared, StepsComplete is
 * raised and the PizzaEating transition begins. The fake steps and the event handlers write to one
 * shared trace, so its order is the order of the calls. A separate fixture checks what destroying
 * the game manager stops.
 */
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "game/pizza/cooking/cooking_game_manager.hpp"
#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/cooking/cooking_steps_controller.hpp"
#include "game/pizza/cooking/cooking_steps_group.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/fake_cooking_step.hpp"
#include "game/pizza/kit/q_virtual.hpp"
#include "game/pizza/pizza_fixture.hpp"
#include "game/shell/tutorials/finger_fixture.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/transition_handler.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::ACookingStepController;
using Game::Scripts::Cooking::CookingGameManager;
using Game::Scripts::Cooking::CookingStepsController;
using Game::Scripts::Cooking::CookingStepsGroup;
using Game::Scripts::Cooking::ECookingSteps;

// A kitchen of fake steps (roll out, cut, sauce) with its steps group,
// controller and game manager; the trace records the framework's calls.
class CookingStepsTest : public KitchenAudioTest {
 protected:
  CookingStepsTest() {
    engine::SceneObject& kitchen = engine_.create_object("Kitchen");
    // The kitchen stays inactive until a test starts it, so that the test can first change the
    // steps or leave the list empty.
    kitchen.set_active(false);
    group_ = &kitchen.add_component<CookingStepsGroup>();
    controller_ = &kitchen.add_component<CookingStepsController>();
    controller_->stepsGroup = group_->ref_as<CookingStepsGroup>();
    manager_ = &kitchen.add_component<CookingGameManager>();
    manager_->stepsController = controller_->ref_as<CookingStepsController>();
    // The creation order is also the cooking order, because StartKitchen hands the steps over in
    // the order of steps_.
    for (const ECookingSteps value :
         {ECookingSteps::Step1RollOutDough, ECookingSteps::Step2CutDough, ECookingSteps::Step22GreaseDough}) {
      FakeCookingStep& step = engine_.create_object("Step").add_component<FakeCookingStep>();
      step.cookStep = value;
      step.trace = &trace_;
      steps_.push_back(&step);
    }
    CookingStepsGroup::BeforeStepChange() += [this](ACookingStepController& step) {
      trace_.push_back("BeforeStepChange " + std::string(engine::enum_name(step.CookStep())));
    };
    CookingStepsController::StepsComplete() += [this] { trace_.emplace_back("StepsComplete"); };
  }
  ~CookingStepsTest() override {
    // A step records ClearData when it is deactivated, so it must not keep a pointer to a trace
    // that is destroyed before it.
    for (FakeCookingStep* step : steps_) step->trace = nullptr;  // the engine outlives the trace
  }
  void StartKitchen() {
    // The list is filled before the activation that sets the kitchen going.
    for (FakeCookingStep* step : steps_) group_->cookingSteps.push_back(step->ref_as<ACookingStepController>());
    group_->object().set_active(true);
  }
  // Steps until `seconds` have passed (rounded to whole frames).
  void Wait(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
  // The scene the running transition goes to, or none.
  static std::string SceneLoaderTarget() {
    // Without a transition the handler is null and the result is an empty string, so a comparison
    // with a scene name fails cleanly instead of dereferencing null.
    const auto transition = KWO::SceneLoaderBase::GetTransitionHandler();
    return transition ? transition->target_scene : std::string();
  }
  // Returns the entries so far and leaves the trace empty, so the next check sees only later
  // calls.
  std::vector<std::string> TakeTrace() { return std::exchange(trace_, {}); }

  std::vector<std::string> trace_;
  std::vector<FakeCookingStep*> steps_;
  CookingStepsGroup* group_ = nullptr;
  CookingStepsController* controller_ = nullptr;
  CookingGameManager* manager_ = nullptr;
};

TEST_F(CookingStepsTest, EachStepIsAnnouncedInitiatedAndStartedOneSecondAfterThePreviousEnds) {
  StartKitchen();
  // The waits of 0.9 s and 0.2 s bracket the one second delay: nothing may happen by 0.9 s, and
  // everything must have happened by 1.1 s.
  Wait(0.9);
  EXPECT_TRUE(trace_.empty());
  Wait(0.2);
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"BeforeStepChange Step1RollOutDough", "Initiate Step1RollOutDough",
                                                   "StartStep Step1RollOutDough"}));
  EXPECT_EQ(group_->CurrentStep(), steps_[0]);
  EXPECT_EQ(group_->PreviousStep(), nullptr);
  steps_[0]->RaiseStart();  // no previous step: nothing to hide
  EXPECT_TRUE(trace_.empty());

  steps_[0]->Finish(true);
  Wait(0.9);
  EXPECT_TRUE(trace_.empty());
  Wait(0.2);
  // The previous step's details are hidden when the new step reports its own start, not when it is
  // announced. Two reports leave one HideDetails in the trace.
  steps_[1]->RaiseStart();
  steps_[1]->RaiseStart();  // the handler removed itself at the first start
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"BeforeStepChange Step2CutDough", "Initiate Step2CutDough",
                                                   "StartStep Step2CutDough", "HideDetails Step1RollOutDough"}));
  EXPECT_EQ(group_->PreviousStep(), steps_[0]);
}

// A step that is already complete is passed over without being recorded as the previous step.
TEST_F(CookingStepsTest, StepsCompletedBeforehandAreSkipped) {
  steps_[0]->isComplete = true;
  StartKitchen();
  Wait(1.1);
  EXPECT_EQ(group_->CurrentStep(), steps_[1]);
  EXPECT_EQ(group_->PreviousStep(), nullptr);
}

// A failed report logs an error and keeps the current step, but it also uses up the handler, so
// the later success changes nothing and logs nothing.
TEST_F(CookingStepsTest, AFailedReportStallsTheKitchenAndARepeatedReportReachesNobody) {
  StartKitchen();
  Wait(1.1);
  steps_[0]->Finish(false);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "StepComplete but not current!"));
  // Three seconds is well over the one second that a move to the next step takes.
  Wait(3.0);
  EXPECT_EQ(group_->CurrentStep(), steps_[0]);
  steps_[0]->Finish(true);  // the failed report removed the handler
  Wait(3.0);
  EXPECT_EQ(group_->CurrentStep(), steps_[0]);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 1U);
}

TEST_F(CookingStepsTest, ASuccessReportedTwiceMovesOnOnce) {
  StartKitchen();
  Wait(1.1);
  steps_[0]->Finish(true);
  // The second report comes within the delay started by the first. The kitchen must be at the
  // second step afterwards, not the third, and no error is logged.
  steps_[0]->Finish(true);
  Wait(3.0);
  EXPECT_EQ(group_->CurrentStep(), steps_[1]);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

// Calls NextStep while the first step is still running. This logs an error and goes straight to
// the end of cooking, not to the second step.
TEST_F(CookingStepsTest, NextStepOnAnIncompleteStepEndsTheKitchen) {
  StartKitchen();
  Wait(1.1);
  // Drops the entries of the first step's start, so that the trace below holds only what NextStep
  // causes.
  TakeTrace();
  controller_->NextStep();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error,
                            "CookingStepsGroup.PrepareNextStep: Step1RollOutDough are not Complete!"));
  // Steps that never started are cleared as well, in list order, before StepsComplete is raised.
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"ClearData Step1RollOutDough", "ClearData Step2CutDough",
                                                   "ClearData Step22GreaseDough", "StepsComplete"}));
  EXPECT_EQ(SceneLoaderTarget(), "PizzaEating");
}

TEST_F(CookingStepsTest, AfterTheLastStepTheDataIsClearedOnceAndTheEatingSceneFollows) {
  StartKitchen();
  Wait(1.1);
  // Each wait lets the next step become current before the loop finishes it; the last wait lets
  // the ending run.
  for (FakeCookingStep* step : steps_) {
    step->Finish(true);
    Wait(1.1);
  }
  const std::vector<std::string> trace = TakeTrace();
  EXPECT_EQ(std::ranges::count(trace, std::string("ClearData Step1RollOutDough")), 1);
  EXPECT_EQ(trace.back(), "StepsComplete");
  // At the end no step is current, while the last one stays available as the previous step.
  EXPECT_EQ(group_->CurrentStep(), nullptr);
  EXPECT_EQ(group_->PreviousStep(), steps_[2]);
  EXPECT_TRUE(PrefsHelper::IsStorageZoneUnlocked());
  EXPECT_EQ(SceneLoaderTarget(), "PizzaEating");
}

TEST_F(CookingStepsTest, AnEmptyKitchenSwitchesToEatingOneSecondAfterTheFirstFrameAlsoWhenPaused) {
  // Activated directly rather than through StartKitchen, which leaves the step list empty.
  group_->object().set_active(true);
  // With the time scale at 0 scaled time stands still, so the switch can come only if the delay
  // counts unscaled time.
  engine_.time().set_time_scale(0.0F);
  Wait(0.9);
  EXPECT_FALSE(KWO::SceneLoaderBase::IsLoadingLevel());
  Wait(0.2);
  EXPECT_EQ(SceneLoaderTarget(), "PizzaEating");
  EXPECT_TRUE(PrefsHelper::IsStorageZoneUnlocked());
}

// The kitchen is never started here, so the entry comes from the step's own deactivation and not
// from the steps group.
TEST_F(CookingStepsTest, ADisabledStepClearsItsData) {
  steps_[1]->object().set_active(false);
  EXPECT_EQ(TakeTrace(), std::vector<std::string>{"ClearData Step2CutDough"});
}

using KitchenEndTest = KWO::testing::FingerTest;

// Leaves a delayed call pending and a finger tutorial playing, then destroys the manager and
// expects both to end without an error.
TEST_F(KitchenEndTest, DestroyingTheGameManagerKillsTheKitchensTweensAndHidesTheFinger) {
  namespace QVirtual = Game::Scripts::Vorlo::QVirtual;
  engine::SceneObject& kitchen = engine_.create_object("Kitchen");
  kitchen.add_component<CookingGameManager>();
  int calls = 0;
  const engine::tw::Tween pending = QVirtual::DelayedCall(2.0F, [&calls] { ++calls; }, true);
  PlayerHelperManager::ShowFinger({std::make_shared<KWO_Tutorials::Tap>(engine::Vector3{1, 2, 0})});
  // The tutorial is fetched before the manager is destroyed, so that its state can still be asked
  // for afterwards.
  const auto tutorial = PlayerHelperManager::FingerTutorial();
  Step();
  engine_.destroy(kitchen);
  Step();
  EXPECT_FALSE(pending.is_active());
  EXPECT_TRUE(QVirtual::TweenQueue().empty());
  EXPECT_FALSE(tutorial->IsPlaying());
  // Runs on so that a delayed call which had survived would have time to fire and raise the count.
  Step(30);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

}  // namespace
}  // namespace pizza_testing
