#include <gtest/gtest.h>

#include <string>

#include "chain_checks.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/classic_chain.hpp"
#include "support/children/sponge_cake_play.hpp"

namespace {

using classic_testing::ExpectEaten;
using classic_testing::ExpectNoErrors;
using test_support::ScriptedChild;

constexpr const char* kChain = "scene: Biscuit\nscene: BiscuitOven\nscene: BiscuitDecoration\nscene: Eating\nscene: Map\n";

// A child makes the sponge-cake dough, bakes it, dusts it and feeds it; the
// run is kept as the input script that game_headless replays.
TEST(SpongeCakeChain, AChildPlaysTheSpongeCakeFromTheDoughToTheMap) {
  ScriptedChild child({.seed = 7, .start_scene = "Biscuit"});
  classic_testing::sponge_cake::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  ExpectEaten();
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
  }
  child.keep_run("biscuit");
}

// From the map's sponge-cake button through the chain and back to the map.
TEST(SpongeCakeChain, TheSpongeCakeButtonOfTheMapLeadsThroughTheChainBack) {
  ScriptedChild child({.seed = 7, .start_scene = ""});
  classic_testing::TapDishOnTheMap(child, "Dishes/Biscuit");
  ASSERT_FALSE(HasFatalFailure());
  classic_testing::sponge_cake::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  ExpectNoErrors(child);
}

}  // namespace
