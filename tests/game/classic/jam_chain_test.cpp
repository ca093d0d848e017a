#include <gtest/gtest.h>

#include <string>

#include "chain_checks.hpp"
#include "game/shell/map/map_controller.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/jam_play.hpp"

namespace {

using classic_testing::ExpectEaten;
using classic_testing::ExpectNoErrors;
using test_support::ScriptedChild;

constexpr const char* kChain = "scene: NewJam\nscene: NewJamStove\nscene: NewJamInBank\nscene: Eating\nscene: Map\n";

// A child sorts the fruits, cooks and cans the jam and feeds it; the run is
// kept as the input script that game_headless replays.
TEST(JamChain, AChildMakesJamFromTheFruitsToTheMap) {
  ScriptedChild child({.seed = 7, .start_scene = "NewJam"});
  classic_testing::jam::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  ExpectEaten();
  ExpectNoErrors(child);
  child.keep_run("NewJam");
}

// From the map's jam button through the chain and back to the map.
TEST(JamChain, TheJamButtonOfTheMapLeadsThroughTheChainBack) {
  ScriptedChild child({.seed = 7, .start_scene = ""});
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  ASSERT_TRUE(child.wait_fade_gone(120));
  child.step(360);  // the ads manager comes 5 s into a run; leaving a dish before then is an error
  ASSERT_TRUE(child.tap("MenuCanvas/Play"));
  ASSERT_TRUE(child.wait_for_scene("Map"));
  auto* map = child.find("MapController")->get_component<KWO::MapController>();
  bool started = false;
  map->OnStart.add_listener([&started] { started = true; });
  ASSERT_TRUE(child.wait_until("the map's dish buttons", [&started] { return started; }));
  ASSERT_TRUE(child.tap("Dishes/NewJam"));
  classic_testing::jam::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  ExpectNoErrors(child);
}

}  // namespace

namespace {

// The older start path: the logo, the older menu and its play button to the
// cook book; the run is kept for game_headless to replay.
TEST(OlderStartPath, TheLogoLeadsThroughTheOlderMenuToTheCookBook) {
  ScriptedChild child({.seed = 7, .start_scene = "Logo"});
  ASSERT_TRUE(child.wait_for_scene("menu", 400));
  child.step(30);
  ASSERT_TRUE(child.tap("MenuCanvas/Play"));
  ASSERT_TRUE(child.wait_for_scene("CookBook"));
  ASSERT_TRUE(child.wait_fade_gone());
  EXPECT_EQ(child.scene_log(), "scene: Logo\nscene: menu\nscene: CookBook\n");
  ExpectNoErrors(child);
  child.keep_run("logo");
}

}  // namespace
