#include <gtest/gtest.h>

#include <string>

#include "chain_checks.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/classic_chain.hpp"
#include "support/children/smoothie_play.hpp"

namespace {

using classic_testing::ExpectEaten;
using classic_testing::ExpectNoErrors;
using test_support::ScriptedChild;

constexpr const char* kChain = "scene: IceCream\nscene: Eating\nscene: Map\n";

// A child blends the three smoothies, freezes the lollies and feeds one; the
// run is kept as the input script that game_headless replays.
TEST(SmoothieChain, AChildPlaysTheSmoothieFromTheBlenderToTheMap) {
  ScriptedChild child({.seed = 7, .start_scene = "IceCream"});
  classic_testing::smoothie::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  ExpectEaten();
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
  }
  child.keep_run("icecream");
}

// From the map's smoothie button through the scene and back to the map.
TEST(SmoothieChain, TheSmoothieButtonOfTheMapLeadsThroughTheSceneBack) {
  ScriptedChild child({.seed = 7, .start_scene = ""});
  classic_testing::TapDishOnTheMap(child, "Dishes/IceCream");
  ASSERT_FALSE(HasFatalFailure());
  classic_testing::smoothie::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  ExpectNoErrors(child);
}

}  // namespace
