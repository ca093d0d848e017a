/*
 * Tests Step5GrindIngredients in a small scene: its spoken lines, its timed finger hints, the
 * slide of the plate and the panel, and its finish report. The step tests register any voice clip
 * they need, call MakeStep, then Initiate and StartStep, and let frames pass with Step before they
 * check. A listener hooked up in MakeStep stores the finish reports in reports_, so both their
 * number and their values can be checked. One test leaves the step out and calls
 * PlayerHelperManager directly.
 */
#include <gtest/gtest.h>

#include "game/pizza/arrangement/arrangement_fixture.hpp"
#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/steps/step5_grind_ingredients.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/tutorials/swipe.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::ACookingStepController;
using Game::Scripts::Cooking::Step5GrindIngredients;

// The topping step over the arrangement fixture, with the plate sliding from
// (0, -9) to (0, -3) and the pizza's topping place at (2, 0.5).
class GrindIngredientsStepTest : public ArrangementTest {
 protected:
  // Has to run before step_ is used. The step's references are set by hand here, in place of a
  // scene that would supply them.
  void MakeStep() {
    MakeKitchen();
    engine::SceneObject& plate = engine_.create_object("Plate");
    plate.transform().set_position({0, -9, 0});
    engine::SceneObject& plateHome = engine_.create_object("PlateHome");
    plateHome.transform().set_position({0, -3, 0});
    engine::SceneObject& pizzaPlace = engine_.create_object("PizzaDefault");
    pizzaPlace.transform().set_position({2, 0.5F, 0});
    step_ = &engine_.create_object("Step").add_component<Step5GrindIngredients>();
    step_->plate = plate.transform().ref_as<engine::Transform>();
    step_->plateDefaultPosition = plateHome.transform().ref_as<engine::Transform>();
    step_->pizzaDefaultPosition = pizzaPlace.transform().ref_as<engine::Transform>();
    step_->pizzasManager = pizzas_->ref_as<PizzasManager>();
    step_->typeManager = types_->ref_as<IngredientsTypeManager>();
    step_->speciesArrangementController = species_->ref_as<SpeciesArrangementController>();
    // Keeps the flag of each report and not just a count, so a test can tell one success from a
    // repeated or failed finish.
    step_->AddCookStepFinish([this](ACookingStepController&, bool success) { reports_.push_back(success); });
  }
  // The clip is silent because its length is what counts: it sets how long the line plays and how
  // long a timed hint holds.
  static void AddLine(const char* key, double seconds) {
    KWO::LocalizationManager::AddSound(engine::make_silence(key, seconds, 48000, 1), false);
  }
  static bool Says(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE); }

  // Points at the component on the "Step" object and is null until MakeStep has run.
  Step5GrindIngredients* step_ = nullptr;
  std::vector<bool> reports_;
};

TEST_F(GrindIngredientsStepTest, TheFirstInstructionComesWhenThePanelHasOpened) {
  AddLine("pizza-qz-116", 2.2);
  MakeStep();
  step_->Initiate();
  EXPECT_EQ(pizza_->transform().position(), engine::Vector3(2, 0.5F, 0));
  EXPECT_EQ(types_->TypeControllers().size(), 3U);
  step_->StartStep();
  // Asked for while the panel is still closed, so the request must not bring up a finger; the
  // check five frames later relies on that.
  step_->ShowTip();
  Step(5);
  EXPECT_FALSE(Says("pizza-qz-116"));
  EXPECT_EQ(step_->plate->position(), engine::Vector3(0, -3, 0));
  EXPECT_FALSE(PlayerHelperManager::FingerTutorial()) << "no tip before the panel is open";
  // Eleven frames have now passed since StartStep. The line is silent at five and heard at eleven,
  // which brackets the moment the panel opens.
  Step(6);
  EXPECT_TRUE(Says("pizza-qz-116"));
  EXPECT_TRUE(PourPlate().object().active_self()) << "the first type is offered";
}

TEST_F(GrindIngredientsStepTest, TheMoveTipHoldsForTheLinesWholeSeconds) {
  AddLine("pizza-qz-117", 2.9);
  MakeStep();
  step_->Initiate();
  step_->StartStep();
  Step(12);
  // Lets the first instruction end, but for at most 50 frames, so a line that never stops cannot
  // hang the test.
  for (int frame = 0; frame < 50 && Says("pizza-qz-116"); ++frame) Step();
  step_->ShowTip();
  const auto finger = PlayerHelperManager::FingerTutorial();
  ASSERT_TRUE(finger && !finger->primitiveList.empty());
  EXPECT_EQ(finger->loops, 2);
  const auto* hold = dynamic_cast<const KWO_Tutorials::TapNHold*>(finger->primitiveList.front().get());
  ASSERT_NE(hold, nullptr);
  // The fraction is cut off, not rounded: a clip of 2.9 s holds for 2 s, where rounding would give
  // 3.
  EXPECT_FLOAT_EQ(hold->duration, 2.0F);
  Step();
  EXPECT_TRUE(Says("pizza-qz-117"));
}

// The empty handle of a line without a clip gives no hold and one pass.
TEST_F(GrindIngredientsStepTest, WithoutAClipTheWholeSecondsHintHoldsNoTimeForOnePass) {
  const auto tool = engine_.create_object("Tool").transform().ref_as<engine::Transform>();
  // The caller passes just the swipe. The helper puts the hold in front of it, which is why the
  // front of the list is a TapNHold below.
  PlayerHelperManager::ShowVoiceTimedHint("no-such-line", tool, std::make_shared<KWO_Tutorials::Swipe>(tool, tool),
                                          true);
  const auto finger = PlayerHelperManager::FingerTutorial();
  ASSERT_TRUE(finger && !finger->primitiveList.empty());
  EXPECT_EQ(finger->loops, 0);
  const auto* hold = dynamic_cast<const KWO_Tutorials::TapNHold*>(finger->primitiveList.front().get());
  ASSERT_NE(hold, nullptr);
  EXPECT_FLOAT_EQ(hold->duration, 0.0F);
}

TEST_F(GrindIngredientsStepTest, TheLastIngredientCompletesTheStepAndHidingClosesThePanel) {
  MakeStep();
  step_->Initiate();
  step_->StartStep();
  Step(12);
  // Three completed icons must lead to one report in total, so the step may not report icon by
  // icon.
  for (std::size_t i = 0; i < 3; ++i) Icon(i).MarkAsComplete();
  EXPECT_EQ(reports_, std::vector<bool>{true});
  EXPECT_TRUE(step_->isComplete);
  Icon(2).MarkAsComplete();
  EXPECT_EQ(reports_.size(), 1U) << "unsubscribed";
  step_->HideDetails();
  // The position is compared for equality, so the panel's slide has to be over by then.
  Step(11);
  EXPECT_EQ(types_->viewHolderTransform->anchored_position(), engine::Vector2(IngredientsTypeManager::HiddenX, 0));
}

}  // namespace
}  // namespace pizza_testing
