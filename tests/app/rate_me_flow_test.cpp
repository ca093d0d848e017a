#include <gtest/gtest.h>

#include <string>

#include "engine/app/application_facts.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/rate_me/show_rate.hpp"
#include "service/content/rate_me/rate_me_events.hpp"
#include "service/content/rate_me/rate_me_module.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "shipped_game.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/map_start.hpp"

namespace {

constexpr const char* kStars = "RateMeCanvas/Panel/Card/Stars/";

// Leaving a dish goes through the rate-me scene; a low rating sends the
// child on to the map it asked for. The run is kept as
// tests/data/shell/rate_me.input (its "# frames" line gives the frames to
// run), which game_headless replays.
TEST(RateMeFlow, LeavingADishAsksForStarsAndALowRatingGoesOnToTheMap) {
  test_support::ScriptedChild child({.seed = 3, .start_scene = ""});
  child.engine().facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  ASSERT_TRUE(child.wait_fade_gone(120));
  // Before the ads manager exists (5 s after the start) leaving the map is an error.
  child.step(static_cast<int>(6 / test_support::ScriptedChild::kFrameTime));
  ASSERT_TRUE(child.tap("MenuCanvas/Play"));
  ASSERT_TRUE(child.wait_for_scene("Map"));
  ASSERT_TRUE(app_testing::WaitForTheMapToStart(child));
  ASSERT_TRUE(child.tap("Dishes/CookingScene"));
  ASSERT_TRUE(child.wait_for_scene("CookingScene"));
  ASSERT_TRUE(child.wait_fade_gone());

  child.key(engine::KeyCode::Escape);
  ASSERT_TRUE(child.wait_until("the rate-me scene", [&] { return child.active_scene() == "RateMeScene"; }));
  ASSERT_TRUE(child.wait_fade_gone());
  EXPECT_TRUE(RateMePlugin::RateMeModule::IsVisible());
  ASSERT_TRUE(child.tap(std::string(kStars) + "Star2"));
  ASSERT_TRUE(child.tap("RateMeCanvas/Panel/Card/RateButton"));
  ASSERT_TRUE(child.wait_for_scene("Map"));

  EXPECT_EQ(child.engine().prefs().get_int(RateMePlugin::RateMeModule::prefNegativeCountKey), 1);
  EXPECT_EQ(child.engine().module_state<KWO::SceneLoaderState>().previous_scene, "CookingScene");
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
  EXPECT_EQ(child.scene_log(),
            "scene: InitScene\nscene: MainMenu\nscene: Map\nscene: CookingScene\nscene: RateMeScene\nscene: Map\n");
  child.keep_run("RateMe");
}

}  // namespace

namespace app_testing {
namespace {

class MenuRateButtonTest : public ShippedGame {
 protected:
  MenuRateButtonTest() : ShippedGame("MainMenu") {
    engine_.facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
  }
  RateMePlugin::showRate& Button() {
    return *engine_.find("MenuCanvas/RateButton")->get_component<RateMePlugin::showRate>();
  }
};

// The menu's rate button opens the resource canvas over the menu, and not
// again within a minute of its close; desktop players never show it.
TEST_F(MenuRateButtonTest, OpensTheCanvasOverTheMenuWhenTheDialogsRulesAllow) {
  ASSERT_TRUE(ArriveAt("MainMenu"));
  Step(60);  // the dialog waits for game time to pass its last close (0 at start)
  engine_.facts().set_platform(engine::Platform::Android);
  ASSERT_TRUE(Button().Show());
  const auto& canvas = RateMePlugin::RateMeModule::StateOf().rate_me_panel;
  ASSERT_TRUE(canvas);
  EXPECT_TRUE(canvas->active_in_hierarchy());
  Step();
  EXPECT_EQ(engine_.find("RateMeCanvas(Clone)/Panel/Card/Question")->get_component<engine::ui::Text>()->text(),
            "Do you like the game? Give it stars!");
  RateMePlugin::RateMeEvents::Current().OnClose.Invoke();
  EXPECT_FALSE(canvas->active_in_hierarchy());
  EXPECT_EQ(Active(), "MainMenu");
  EXPECT_FALSE(Button().Show()) << "within the interval";
  Step(static_cast<int>(61 / kDt));
  engine_.facts().set_platform(engine::Platform::LinuxPlayer);
  EXPECT_FALSE(Button().Show());
  engine_.facts().set_platform(engine::Platform::Android);
  EXPECT_TRUE(Button().Show());
  for (const auto& record : log_.records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
}

}  // namespace
}  // namespace app_testing
