#include <gtest/gtest.h>

#include <string>

#include "chain_checks.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/classic_chain.hpp"
#include "support/children/eclair_play.hpp"

namespace {

using classic_testing::ExpectEaten;
using test_support::ScriptedChild;

constexpr const char* kChain = "scene: Ekler\nscene: EklerDecoration\nscene: Eating\nscene: Map\n";

// A child makes the eclair dough, pipes, bakes and creams the eclairs, glazes
// and decorates them and feeds them; the run is kept as the input script that
// game_headless replays.
TEST(EclairChain, AChildPlaysTheEclairsFromTheDoughToTheMap) {
  ScriptedChild child({.seed = 7, .start_scene = "Ekler"});
  classic_testing::eclairs::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  ExpectEaten();
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
  }
  child.keep_run("Ekler");
}

// From the map's eclair button through the chain and back to the map.
TEST(EclairChain, TheEclairButtonOfTheMapLeadsThroughTheChainBack) {
  ScriptedChild child({.seed = 7, .start_scene = ""});
  classic_testing::TapDishOnTheMap(child, "Dishes/Ekler");
  ASSERT_FALSE(HasFatalFailure());
  classic_testing::eclairs::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  classic_testing::ExpectNoErrors(child);
}

}  // namespace
