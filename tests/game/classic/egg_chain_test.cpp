#include <gtest/gtest.h>

#include <string>

#include "chain_checks.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/classic_chain.hpp"
#include "support/children/egg_play.hpp"

namespace {

using classic_testing::ExpectEaten;
using classic_testing::ExpectNoErrors;
using test_support::ScriptedChild;

constexpr const char* kChain = "scene: Egg\nscene: Egg_Decor\nscene: Eating\nscene: Map\n";

// A child fries the egg, puts ketchup on it and feeds it; the run is kept as
// the input script that game_headless replays.
TEST(EggChain, AChildPlaysFriedEggsFromThePanToTheMap) {
  ScriptedChild child({.seed = 7, .start_scene = "Egg"});
  classic_testing::fried_eggs::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  ExpectEaten();
  ExpectNoErrors(child);
  child.keep_run("egg");
}

// From the map's egg button through the chain and back to the map.
TEST(EggChain, TheEggButtonOfTheMapLeadsThroughTheChainBack) {
  ScriptedChild child({.seed = 7, .start_scene = ""});
  classic_testing::TapDishOnTheMap(child, "Dishes/Egg");
  ASSERT_FALSE(HasFatalFailure());
  classic_testing::fried_eggs::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  ExpectNoErrors(child);
}

}  // namespace
