#include <gtest/gtest.h>


#include "engine/input/key_code.hpp"
#include "game/classic/cake_play.hpp"
#include "game/classic/chain_checks.hpp"
#include "game/classic/cupcake_play.hpp"
#include "game/classic/egg_play.hpp"
#include "game/classic/pancake_play.hpp"
#include "map_start.hpp"
#include "support/child/scripted_child.hpp"

namespace {

using test_support::ScriptedChild;

constexpr int kBackToTheMap = 40 * 60;

// Three seconds into the dish, the back key.
void LeaveByTheBackKey(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_fade_gone());
  child.step(3 * 60);
  child.key(engine::KeyCode::Escape);
}

// A dish button of the map, the scene it opens and how the child comes back:
// by the back key where the dish's scenes keep one, else by playing the dish
// to its end (those scenes have none: escape does nothing there).
struct Visit {
  const char* button;
  const char* scene;
  void (*come_back)(ScriptedChild&);
};

constexpr Visit kVisits[] = {
    {"Dishes/Blin", "Blin", classic_testing::pancakes::PlayToTheMap},
    {"Dishes/Keks", "Keks", classic_testing::cupcakes::PlayToTheMap},
    {"Dishes/Tort", "Tort", classic_testing::cake::PlayToTheMap},
    {"Dishes/Egg", "Egg", LeaveByTheBackKey},
    {"Dishes/Ekler", "Ekler", LeaveByTheBackKey},
    {"Dishes/Biscuit", "Biscuit", LeaveByTheBackKey},
    {"Dishes/IceCream", "IceCream", LeaveByTheBackKey},
    {"Dishes/NewJam", "NewJam", LeaveByTheBackKey},
    {"Dishes/Roles", "Roles", LeaveByTheBackKey},
    {"Dishes/CookingScene", "CookingScene", LeaveByTheBackKey},
};

// From the map into every dish and back, as one run that game_headless
// replays (see tests/CMakeLists.txt): in the sanitizer pass that replay fails
// on a leak of any dish's scenes.
TEST(EveryDishRoad, FromTheMapIntoEveryDishAndBack) {
  ScriptedChild child;
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  ASSERT_TRUE(child.wait_fade_gone(120));
  child.step(360);  // the ads manager comes 5 s into a run; leaving a dish before then is an error
  ASSERT_TRUE(child.tap("MenuCanvas/Play"));
  for (const Visit& visit : kVisits) {
    SCOPED_TRACE(visit.button);
    ASSERT_TRUE(child.wait_for_scene("Map"));
    ASSERT_TRUE(app_testing::WaitForTheMapToStart(child));
    ASSERT_TRUE(child.tap(visit.button));
    ASSERT_TRUE(child.wait_for_scene(visit.scene));
    visit.come_back(child);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(child.wait_for_scene("Map", kBackToTheMap));
  }
  EXPECT_TRUE(child.scene_log().starts_with(classic_testing::kBootToMap)) << child.scene_log();
  classic_testing::ExpectNoErrors(child);
  ASSERT_TRUE(child.wait_fade_gone());  // so the replay's last screen shows the map
  child.keep_run("EveryDishRoad");
}

}  // namespace
