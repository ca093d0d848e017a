/*
 * Replays a four-event input script on the main menu and checks the warning panel and the quit
 * after each event. The loop steps the engine up to an event's time, plays it, steps one frame and
 * then compares. The quit must come from the last event and not earlier, stop the engine and save
 * the preferences.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/input_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "service/core/scenes/warning_panel.hpp"
#include "shipped_game.hpp"

namespace {

// The shipped "MainMenu" scene as `game_headless --scene` starts it, playing
// the input script of its scripted run in process.
class QuitDialogScriptTest : public app_testing::ShippedGame {
 protected:
  QuitDialogScriptTest() : ShippedGame("MainMenu") {}
};

TEST_F(QuitDialogScriptTest, BackAsksBeforeQuittingAndAcceptQuitsThroughTheEngine) {
  const auto script = engine::load_input_script(std::string(GAME_TEST_DATA_DIR) + "/scripts/quit_dialog.txt");
  ASSERT_TRUE(script) << script.error;
  const auto& events = *script.value;
  ASSERT_EQ(events.size(), 4u);
  engine_.step();
  ASSERT_EQ(Active(), "MainMenu");
  // The panel opens, closes, opens again, and is still shown in the frame where the fourth event
  // asks for the quit.
  const bool shown_after[] = {true, false, true, true};
  for (std::size_t i = 0; i < events.size(); ++i) {
    while (engine_.time().unscaled_time_precise() < events[i].time) engine_.step(kDt);
    EXPECT_FALSE(engine_.quit_requested()) << "event " << i;
    // Read before the event, so a higher count afterwards comes from this event and its frame.
    const int saves = engine_.prefs().save_count();
    input_.play(events[i]);
    engine_.step(kDt);
    EXPECT_EQ(KWO::WarningPanel::IsShown(), shown_after[i]) << "event " << i;
    if (i + 1 < events.size()) continue;
    EXPECT_TRUE(engine_.quit_requested()) << "the accept button asked for the quit";
    EXPECT_FALSE(engine_.is_running());
    EXPECT_GT(engine_.prefs().save_count(), saves) << "the quit saved the store";
  }
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 0u);
}

}  // namespace
