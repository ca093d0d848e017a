/*
 * Plays an input script on the main menu in two stretches: the events before the last must open
 * the hidden menu, and the last must lead back. Between the stretches the test reads the build
 * information on screen. The position in the script is kept by the test, so the second stretch
 * goes on where the first stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/input_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/ui/text.hpp"
#include "service/content/hidden_menu/hidden_information.hpp"
#include "shipped_game.hpp"

namespace {

// The shipped "MainMenu" as `game_headless --scene MainMenu` starts it,
// playing the hidden menu's input script in process.
class HiddenMenuScriptTest : public app_testing::ShippedGame {
 protected:
  HiddenMenuScriptTest() : ShippedGame("MainMenu") {}

  // A fatal assertion needs a void function, so a failed load is recorded here and gives an empty
  // list, which the caller has to check.
  std::vector<engine::ScriptedInput> Script(const std::string& name) {
    const auto script = engine::load_input_script(std::string(GAME_TEST_DATA_DIR) + "/input/" + name);
    EXPECT_TRUE(script) << script.error;
    return script ? *script.value : std::vector<engine::ScriptedInput>{};
  }
  // Plays the events up to (not including) the one at `last`.
  void PlayUntil(const std::vector<engine::ScriptedInput>& events, std::size_t& next, std::size_t last) {
    // The clock is brought up to each event's time before it is played; events that are already
    // due follow without a step between them.
    for (; next < last; ++next) {
      while (engine_.time().unscaled_time_precise() < events[next].time) engine_.step(kDt);
      input_.play(events[next]);
    }
  }
  // An absent object gives an empty text, so the searches below fail with a message instead of
  // following a null pointer.
  std::string Information() {
    engine::SceneObject* info = engine_.find("Information");
    return info ? info->get_component<engine::ui::Text>()->text() : "";
  }
};

TEST_F(HiddenMenuScriptTest, TheCodeOpensTheMenuWithItsBuildInformationAndCloseGoesBack) {
  const auto events = Script("hidden_menu.input");
  // With an empty list, size() - 1 below would wrap around to a huge index.
  ASSERT_FALSE(events.empty());
  engine_.step();
  ASSERT_EQ(Active(), "MainMenu");
  std::size_t next = 0;
  PlayUntil(events, next, events.size() - 1);
  // Two seconds, converted to frames, for the menu to open.
  Step(static_cast<int>(2 / kDt));
  EXPECT_EQ(Active(), "HiddenMenu");
  EXPECT_EQ(engine_.find("AccessGate"), nullptr);
  const std::string information = Information();
  EXPECT_NE(information.find("7.10.0"), std::string::npos) << information;
  EXPECT_NE(information.find("Rate Me "), std::string::npos) << information;
  EXPECT_NE(information.find("</b>|Audience:<b>"), std::string::npos) << information;
  PlayUntil(events, next, events.size());
  EXPECT_TRUE(ArriveAt("MainMenu"));
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 0u);
}

}  // namespace
