/*
 * Boots the game, goes from the main menu to the map and plays four scripted taps there. After
 * each tap the controller's flag, the panel object and the engine's time and sound must tell the
 * same story. A dish scene is then opened to see that the button is there as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shipped_game.hpp"
#include "engine/app/input_script.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/render_world.hpp"
#include "game/shell/pause/pause_controller.hpp"

namespace {

// The pause panel's input script played on the map of the booted game.
class PausePanelFlowTest : public app_testing::ShippedGame {
 protected:
  bool Settle(const std::string& scene) { return ArriveAt(scene) && FadeGone(); }
  // A missing button counts as not shown, so this can be asked in scenes without one.
  bool ButtonShown() {
    const engine::SceneObject* button = engine_.find("PauseRoot/MainPause");
    return button != nullptr && button->active_in_hierarchy();
  }
  // Needs the pause button in the scene, so call it only after ButtonShown() has held.
  engine::SceneObject& Pannel() { return engine_.find("PauseRoot/MainPause")->transform().find("Pannel")->object(); }
  // Time and sound must both be stopped; one alone does not count as paused.
  bool Paused() { return engine_.time().time_scale() == 0 && engine_.audio().listener_paused(); }
  // Taps at a fraction of the screen and lets the panel's tweens finish.
  void Play(const engine::ScriptedInput& input) {
    // Script positions are fractions of the screen: x = 0.5 on a width of 1920 taps at 960. The
    // event's own time is not used; 30 steps follow each tap instead.
    const auto& world = engine::render_world();
    input_.tap({input.x * static_cast<float>(world.screen_width()),
                input.y * static_cast<float>(world.screen_height())});
    Step(30);
  }
};

TEST_F(PausePanelFlowTest, ThePauseButtonShowsOnTheMapAndItsPanelStopsAndResumesTheGame) {
  const auto script = engine::load_input_script(std::string(GAME_TEST_DATA_DIR) + "/shell/pause_panel_input.txt");
  ASSERT_TRUE(script) << script.error;
  ASSERT_EQ(script.value->size(), 4U);

  engine_.step();
  ASSERT_TRUE(Settle("MainMenu"));
  EXPECT_FALSE(ButtonShown()) << "no pause on the main menu";
  WaitForTheAdsManager();

  KWO::SceneLoaderBase::SwitchToScene("Map");
  ASSERT_TRUE(Settle("Map"));
  ASSERT_TRUE(ButtonShown());
  auto* controller = engine_.find("PauseRoot/MainPause")->get_component<KWO::PauseController>();
  ASSERT_NE(controller, nullptr);

  const std::vector<bool> shown_after = {true, false, true, false};
  for (std::size_t i = 0; i < shown_after.size(); ++i) {
    Play((*script.value)[i]);
    EXPECT_EQ(controller->pannel_shown, shown_after[i]) << "after input " << i;
    EXPECT_EQ(Paused(), shown_after[i]) << "after input " << i;
    EXPECT_EQ(Pannel().active_self(), shown_after[i]) << "after input " << i;
  }
  // Paused() turns false as soon as either time or sound runs, so the time scale is checked
  // separately.
  EXPECT_EQ(engine_.time().time_scale(), 1);
  KWO::SceneLoaderBase::SwitchToScene("Blin");
  ASSERT_TRUE(Settle("Blin"));
  EXPECT_TRUE(ButtonShown()) << "the dish scenes have the pause button too";
  for (const auto& record : log_.records()) {
    EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
  }
}

}  // namespace
