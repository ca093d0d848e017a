/*
 * Tests the step in which the player spreads sauce with a gravy boat. The fixture links the boat
 * to a draw controller and both to the step, whose finish event it counts. The tests drive the
 * boat's drag methods and DrawPosition directly instead of simulating a pointer, then read the
 * voice channel and the finger. Covered are the switch between the take and move lines, painting
 * to completion, detaching through ClearData and a start without a database.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/drag/drag_fixture.hpp"
#include "game/pizza/paint/paint_fixture.hpp"
#include "game/pizza/steps/step22_grease_dough.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/tutorials/finger_fixture.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::Step22GreaseDough;
using Game::Scripts::Cooking::Controller::GravyBoatController;
using Game::Scripts::Cooking::Controller::GravyBoatDrawController;

// The sauce step over a gravy boat at (-3, 1) whose draw controller reveals a
// 20 x 20 sauce picture of pizza 0, with both instruction lines as clips.
class GreaseDoughStepTest : public DragTest {
 protected:
  GreaseDoughStepTest() {
    KWO::testing::AddTestFingerTemplate(engine_);
    // The localization manager is set up before the clips are added, as they are registered with
    // it.
    KWO::LocalizationManager::Initialize(std::make_unique<KWO::LocalizationResources>(),
                                         KWO::Languages::Language::English);
    for (const char* line : {"pizza-qz-87", "pizza-qz-88"}) {
      // Five seconds is longer than the few frames the line checks take, so a line found silent
      // there was stopped and did not simply run out.
      KWO::LocalizationManager::AddSound(engine::make_silence(line, 5.0, 48000, 1), false);
    }
    engine::SceneObject& source = engine_.create_object("SauceSource");
    auto& renderer = source.add_component<engine::SpriteRenderer>();
    draw_ = &engine_.create_object("Draw").add_component<GravyBoatDrawController>();
    draw_->spriteRenderer = renderer.ref_as<engine::SpriteRenderer>();
    // The painting test need not cover the whole picture: the step can complete before its loops
    // are through.
    draw_->percentToSuccess = 70;
    draw_->inactiveAfterDraw = true;
    boat_ = &Tool<GravyBoatController>(
        [this](GravyBoatController& boat) {
          // The boat starts switched off so that the tests can see StartStep switch it on.
          boat.isActive = false;
          boat._useRotation = false;
          boat._inactiveAfterDrop = false;
          boat._moveToTargetAfterDrop = false;
          boat.neverTargetActive = true;
          boat.drawController = draw_->ref_as<GravyBoatDrawController>();
          // Sauce is drawn at the boat's own position, with no separate spout point.
          boat.drawPoint = boat.transform().ref_as<engine::Transform>();
        },
        "Boat");
    boat_->transform().set_position({-3, 1, 0});
    auto database = std::make_shared<PizzasDatabase>();
    Pizza pizza;
    pizza.dought.sauceSprite = BottomLeftSprite(PictureWithClearCorner(20, 20, 0), 10);
    database->pizzas.push_back(pizza);
    step_ = &engine_.create_object("Step").add_component<Step22GreaseDough>();
    step_->gravyBoatController = boat_->ref_as<GravyBoatController>();
    step_->pizzasDatabase = database;
    step_->pizzaCenter = target_->transform().ref_as<engine::Transform>();
    step_->AddCookStepFinish([this](Game::Scripts::Cooking::ACookingStepController&, bool success) {
      // Counts successes only; a failed finish would leave the number unchanged.
      finished_ += success ? 1 : 0;
    });
    Step();
  }

  static bool Says(const char* line) {
    return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE);
  }
  static bool FingerShown() {
    const auto finger = PlayerHelperManager::FingerTutorial();
    return finger && finger->IsPlaying();
  }

  GravyBoatDrawController* draw_ = nullptr;
  GravyBoatController* boat_ = nullptr;
  Step22GreaseDough* step_ = nullptr;
  int finished_ = 0;
};

TEST_F(GreaseDoughStepTest, HoldingTheBoatAsksToMoveItAtOnceAndReleasingAsksToTakeItAgain) {
  step_->Initiate();
  step_->StartStep();
  Step();
  EXPECT_TRUE(boat_->isActive);
  EXPECT_TRUE(Says("pizza-qz-87"));
  boat_->OnDragStart();  // during the take line
  Step();
  EXPECT_TRUE(Says("pizza-qz-88"));
  // The move line replaces the take line within a frame of the grab instead of waiting behind it.
  EXPECT_FALSE(Says("pizza-qz-87"));
  boat_->OnDragEnd();
  Step();
  EXPECT_TRUE(Says("pizza-qz-88"));  // the release itself says nothing
  // Asked for directly, in place of waiting for the idle delay; with the boat released, the tip
  // goes back to the take line.
  step_->ShowTip();                  // the next idle tip
  Step();
  EXPECT_TRUE(Says("pizza-qz-87"));
  EXPECT_TRUE(FingerShown());
}

TEST_F(GreaseDoughStepTest, PaintingHidesTheFingerAndCompletionSendsTheBoatHome) {
  step_->Initiate();
  step_->StartStep();
  boat_->OnDragStart();
  Step();
  step_->ShowTip();  // the move tip, as the idle tips give it
  // The finger has to be visible first, or finding it hidden during painting would prove nothing.
  ASSERT_TRUE(FingerShown());
  bool hiddenWhilePainting = false;
  // Sweeps x and y from -3 to 3 in steps of 0.2, at most 31 x 31 = 961 points, and stops at the
  // first one that completes the step.
  for (int row = -15; row <= 15 && finished_ == 0; ++row) {
    for (int column = -15; column <= 15 && finished_ == 0; ++column) {
      const engine::Vector2 at{0.2F * static_cast<float>(column), 0.2F * static_cast<float>(row)};
      draw_->DrawPosition(at);
      // Counts only while the step is unfinished, so a finger hidden by the completion itself does
      // not satisfy the check.
      hiddenWhilePainting = hiddenWhilePainting || (finished_ == 0 && !FingerShown());
    }
  }
  EXPECT_TRUE(hiddenWhilePainting);
  EXPECT_EQ(finished_, 1);
  EXPECT_TRUE(step_->isComplete);
  Step(20);
  EXPECT_NEAR(boat_->transform().position().x, -3.0F, 1e-3F);
  EXPECT_NEAR(boat_->transform().position().y, 1.0F, 1e-3F);
}

TEST_F(GreaseDoughStepTest, ClearDataLeavesTheBoatsEventsUnheard) {
  step_->Initiate();
  step_->StartStep();
  step_->ClearData();
  // Silences the line begun by StartStep, so the voice channel is quiet before the boat is
  // grabbed.
  KWO::AudioController::StopSound("pizza-qz-87", KWO::StreamGroup::VOICE);
  Step();
  boat_->OnDragStart();
  Step();
  // The same grab brings this line in the first test; its absence here shows that the step no
  // longer listens to the boat.
  EXPECT_FALSE(Says("pizza-qz-88"));
}

TEST_F(GreaseDoughStepTest, AMissingDatabaseStopsTheStart) {
  step_->pizzasDatabase = nullptr;
  // Initiate accepts the missing database; the start, which needs the pizza's sauce picture, is
  // what throws.
  step_->Initiate();
  EXPECT_THROW(step_->StartStep(), engine::NullReferenceError);
}

}  // namespace
}  // namespace pizza_testing
