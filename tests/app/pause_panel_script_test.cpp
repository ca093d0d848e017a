/*
 * Plays four scripted inputs on a demo scene and checks after each that the pause state, the time
 * scale and a turning spinner agree. Events are timed by the unscaled clock, which runs on while
 * the game is paused; on scaled time the wait for the next event would never end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/input_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/pause/pause_panel.hpp"
#include "shipped_game.hpp"

namespace {

constexpr double kDt = 1.0 / 60.0;

// The shipped "ServiceUiDemo" scene as `game_headless --scene` starts it,
// playing the input script of its scripted run in process.
class PausePanelScriptTest : public app_testing::ShippedGame {
 protected:
  PausePanelScriptTest() : ShippedGame("ServiceUiDemo") {}
  float SpinnerAngle() { return engine_.find("Spinner")->transform().local_euler_angles().z; }
};

TEST_F(PausePanelScriptTest, EscapePausesTheBlockerUnpausesAndTwoEscapesLeaveTheGameRunning) {
  const auto script = engine::load_input_script(std::string(GAME_TEST_DATA_DIR) + "/scripts/pause_panel.txt");
  ASSERT_TRUE(script) << script.error;
  const auto& events = *script.value;
  // The table of expected states has four entries and is indexed by event, so a longer script
  // would read past its end.
  ASSERT_EQ(events.size(), 4u);
  engine_.step();
  ASSERT_EQ(engine_.scenes().active().name(), "ServiceUiDemo");
  const bool paused_after[] = {true, false, true, false};
  for (std::size_t i = 0; i < events.size(); ++i) {
    const engine::ScriptedInput& event = events[i];
    while (engine_.time().unscaled_time_precise() < event.time) engine_.step(kDt);
    input_.play(event);
    // Two frames for the input to take effect before the state is read.
    engine_.step_frames(2, kDt);
    EXPECT_EQ(KWO::PauseManager::pauseState(), paused_after[i]) << "event " << i;
    EXPECT_EQ(engine_.time().time_scale(), paused_after[i] ? 0.F : 1.F) << "event " << i;
    const float angle = SpinnerAngle();
    // Six frames are 0.1 seconds, in which the angle must change while running and hold while
    // paused.
    engine_.step_frames(6, kDt);
    if (paused_after[i]) {
      EXPECT_FLOAT_EQ(SpinnerAngle(), angle) << "the spinner stands still while paused";
    } else {
      EXPECT_NE(SpinnerAngle(), angle) << "the spinner turns while running";
    }
  }
  EXPECT_FALSE(engine_.find_object_of_type<KWO::PausePanel>()->isVisible());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 0u);
}

}  // namespace
