/*
 * Raises the cooking step change with chosen step values and checks what two listeners make of it:
 * one shows, moves or hides the small banner, the other only validates the value. One fake step is
 * reused throughout; Announce writes its value and then raises the event with it. The banner
 * manager behaves differently once it has found the banner visible, so the order of announcements
 * within a test matters.
 */
#include <memory>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "game/pizza/cooking/cooking_small_banner_manager.hpp"
#include "game/pizza/cooking/cooking_steps_group.hpp"
#include "game/pizza/cooking/cooking_tutorial_manager.hpp"
#include "game/pizza/fake_cooking_step.hpp"
#include "game/pizza/kit/player_activity.hpp"
#include "game/pizza/pizza_fixture.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/content/ads/base_banner_lifecycle.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::CookingSmallBannerManager;
using Game::Scripts::Cooking::CookingStepsGroup;
using Game::Scripts::Cooking::CookingTutorialManager;
using Game::Scripts::Cooking::ECookingSteps;
using KWO::AdPosition;

// The listeners of the step change, with one fake step whose value each test sets.
class StepListenersTest : public KitchenAudioTest {
 protected:
  StepListenersTest() : step_(engine_.create_object("Step").add_component<FakeCookingStep>()) {}
  void Announce(ECookingSteps value) {
    step_.cookStep = value;
    CookingStepsGroup::BeforeStepChange().raise(step_);
  }

  // Refers to a component living in the engine's scene, so the "Step" object must stay alive until
  // the last Announce.
  FakeCookingStep& step_;
};

// The banner's overrides as the active lifecycle records them (0 none, 1
// shown, 2 hidden); its visibility is what GetBannerVisible answers.
class SmallBannerTest : public StepListenersTest {
 protected:
  // No test calls the manager directly; it has to exist before the first Announce to hear the
  // event.
  SmallBannerTest() { engine_.create_object("Banner").add_component<CookingSmallBannerManager>(); }
  const std::shared_ptr<KWO::ADS::Core::BaseBannerLifecycle> banner_ = KWO::AdsManager::GetBannerLifecycle();
};

TEST_F(SmallBannerTest, WhileTheBannerWasNeverVisibleStepChangesOnlyAsk) {
  // One step that would show the banner, one that would hide it and one without a rule: none may
  // touch the overrides yet.
  for (const ECookingSteps value : {ECookingSteps::Step1RollOutDough, ECookingSteps::Step5GrindIngredients,
                                    ECookingSteps::Step3MakeSauce}) {
    Announce(value);
  }
  EXPECT_EQ(banner_->visibleByAPI, 0);
  EXPECT_EQ(banner_->positionByAPI, AdPosition::Undefined);
  EXPECT_FALSE(log_.contains(engine::LogLevel::Warning, "Small banner was hidden"));
}

TEST_F(SmallBannerTest, FromTheFirstVisibleStepChangeTheTableDecidesEveryLaterStep) {
  // Announced while the banner is still invisible, so the first row below is the first change that
  // finds it visible.
  Announce(ECookingSteps::Step2CutDough);
  banner_->visibleNow = true;
  struct Row {
    ECookingSteps step;
    int visibleByAPI;
    AdPosition position;
  };
  // Each hide makes the banner invisible again; the manager does not ask any more.
  const std::vector<Row> rows = {
      {ECookingSteps::Step22GreaseDough, 1, AdPosition::BottomRight},
      {ECookingSteps::Step5GrindIngredients, 2, AdPosition::BottomRight},
      {ECookingSteps::Step1RollOutDough, 1, AdPosition::BottomLeft},
      {ECookingSteps::Step8CuttingPizza, 2, AdPosition::BottomLeft},
      {ECookingSteps::Step2CutDough, 1, AdPosition::BottomLeft},
      {ECookingSteps::Step22GreaseDough, 1, AdPosition::BottomRight},
      {ECookingSteps::Step7Bake, 1, AdPosition::BottomLeft},
      {ECookingSteps::Step22GreaseDough, 1, AdPosition::BottomRight},
      {ECookingSteps::Step9PutPizzaIntoBox, 1, AdPosition::BottomLeft},
  };
  // A hide changes only the visibility override. Step5 follows Step22 and so keeps BottomRight,
  // while Step8 follows Step1 and keeps BottomLeft.
  for (const Row& row : rows) {
    Announce(row.step);
    EXPECT_EQ(banner_->visibleByAPI, row.visibleByAPI) << engine::enum_name(row.step);
    EXPECT_EQ(banner_->positionByAPI, row.position) << engine::enum_name(row.step);
  }
  EXPECT_FALSE(log_.contains(engine::LogLevel::Warning, "Small banner was hidden"));
}

TEST_F(SmallBannerTest, AStepWithoutARuleHidesTheBannerWithAWarning) {
  banner_->visibleNow = true;
  for (const ECookingSteps value : {ECookingSteps::Step3MakeSauce, ECookingSteps::None}) {
    // Shows the banner first, so the 2 expected below must come from the step under test. Clearing
    // the log then keeps the first round's warning from satisfying the second round.
    Announce(ECookingSteps::Step1RollOutDough);
    log_.clear();
    Announce(value);
    EXPECT_EQ(banner_->visibleByAPI, 2);
    EXPECT_TRUE(log_.contains(engine::LogLevel::Warning,
                              "CookingSmallBannerManager.ManageBanner: Small banner was hidden;"));
  }
}

TEST_F(StepListenersTest, TheTutorialManagerOnlyChecksTheStepValue) {
  auto& tutorial = engine_.create_object("Tutorial").add_component<CookingTutorialManager>();
  // 0 and 10 are the accepted ends with 6 between them; -1 and 11 lie just outside.
  for (const int value : {0, 6, 10}) {
    step_.cookStep = static_cast<ECookingSteps>(value);
    EXPECT_NO_THROW(tutorial.OnBeforeStepChange(step_));
  }
  for (const int value : {-1, 11}) {
    step_.cookStep = static_cast<ECookingSteps>(value);
    // The handler is called directly because the event would catch the exception and only log it.
    EXPECT_THROW(tutorial.OnBeforeStepChange(step_), engine::ArgumentOutOfRangeError);
  }
  Game::Scripts::Vorlo::PlayerActivity::OnPlayerActive();
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
  Announce(static_cast<ECookingSteps>(11));  // the event logs what the handler throws
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 1U);
}

}  // namespace
}  // namespace pizza_testing
