/*
 * Runs the FingerDemo scene against an input script and checks at fixed times whether the tutorial
 * plays, whether its finger is shown and which step is active. RunUntil feeds the script and the
 * engine from the same unscaled clock. The script and demo_ must be set before the helpers are
 * used, as these dereference both without a check.
 */
#include "game/shell/tutorials/finger_demo.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/app/input_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "shipped_game.hpp"

namespace {


// The shipped "FingerDemo" scene played headless with the shipped input
// script, as `game_headless --scene FingerDemo --input ...` plays it.
class FingerDemoTest : public app_testing::ShippedGame {
 protected:
  FingerDemoTest() : ShippedGame("FingerDemo") {}
  // Frames until `seconds` of unscaled time, feeding the script's due events.
  void RunUntil(double seconds) {
    // Steps only while the coming frame still ends by the target; the 1e-9 keeps rounding from
    // dropping a frame that ends exactly on it.
    while (engine_.time().unscaled_time_precise() + kDt < seconds + 1e-9) {
      // Events due by the end of the coming frame are played before the step, so that this frame
      // already sees them.
      for (const auto& event : script_->take_due(engine_.time().unscaled_time_precise() + kDt))
        input_.play(event);
      engine_.step(kDt);
    }
  }
  // If the active primitive is not in the list, the result is the list's size, 22 in this scene,
  // which matches no step.
  std::ptrdiff_t StepIndex() const {
    const auto& tutorial = *demo_->finger;
    const auto found =
        std::find(tutorial.primitiveList.begin(), tutorial.primitiveList.end(), tutorial.activePrimitive);
    return found - tutorial.primitiveList.begin();
  }
  bool FingerShown() const { return demo_->finger->finger->object().active_self(); }

  std::unique_ptr<engine::ScriptedInputPlayer> script_;
  // Owned by its scene object; set by the test once the component exists.
  KWO::Test* demo_ = nullptr;
};

TEST_F(FingerDemoTest, TheScriptHidesShowsAndAdvancesTheTutorial) {
  const auto events = engine::load_input_script(std::string(GAME_TEST_DATA_DIR) + "/shell/finger_demo.input");
  ASSERT_TRUE(events.error.empty()) << events.error;
  script_ = std::make_unique<engine::ScriptedInputPlayer>(*events.value);
  engine_.scenes().boot();
  // Waits for the component and for its finger, since the checks below go through both.
  ASSERT_TRUE(engine_.step_until(
      [&] {
        const engine::SceneObject* host = engine_.find("FingerDemo");
        demo_ = host ? host->get_component<KWO::Test>() : nullptr;
        return demo_ && demo_->finger;
      },
      10));
  ASSERT_EQ(engine_.scenes().active().name(), "FingerDemo");
  ASSERT_EQ(demo_->finger->primitiveList.size(), 22U);
  EXPECT_TRUE(demo_->finger->IsPlaying());
  EXPECT_TRUE(FingerShown());
  EXPECT_EQ(StepIndex(), 0);

  // Times are absolute: the later call with 12 runs five more seconds, not twelve.
  RunUntil(7);
  EXPECT_FALSE(demo_->finger->IsPlaying());
  EXPECT_FALSE(FingerShown());
  RunUntil(12);
  EXPECT_TRUE(demo_->finger->IsPlaying());
  EXPECT_TRUE(FingerShown());
  EXPECT_EQ(StepIndex(), 0);
  RunUntil(17);
  EXPECT_EQ(StepIndex(), 1);
  EXPECT_FALSE(demo_->finger->IsPlaying());  // hidden, then the next step shows the finger
  EXPECT_TRUE(FingerShown());
  EXPECT_TRUE(script_->finished());
  // Stricter than a check for errors: a warning fails the test too.
  for (const auto& record : log_.records())
    EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
}

}  // namespace
