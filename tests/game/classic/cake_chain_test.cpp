/*
 * Lets a scripted child play the cake dish and compares the scene log with the expected chain,
 * once from the dough scene with effects heard, once with them muted, and once from the boot scene
 * through the map. Shared helpers do the playing and check the dish flags and the error log.
 */
#include <gtest/gtest.h>

#include <string>

#include "chain_checks.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/cake_play.hpp"
#include "support/children/classic_chain.hpp"

namespace {

using test_support::ScriptedChild;

constexpr const char* kChain =
    "scene: Tort\nscene: Tort_Bake\nscene: Tort_Decor\nscene: Eating\nscene: Map\n";

class CakeChain : public ::testing::TestWithParam<bool> {};

TEST_P(CakeChain, AChildPlaysTheCakeFromTheDoughToTheMap) {
  const bool muted = GetParam();
  ScriptedChild child({.seed = 7, .start_scene = "Tort"});
  if (muted) KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
  classic_testing::cake::PlayToTheMap(child);
  // An ASSERT that fails inside the helper leaves only the helper, so this line is what stops the
  // test.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  classic_testing::ExpectEaten();
  classic_testing::ExpectNoErrors(child);
  // Only the heard run is kept, so the two parameters do not both keep a run named tort.
  if (!muted) child.keep_run("tort");
}

// From the map's cake button through the chain and back to the map.
TEST(CakeChainFromTheMap, TheCakeButtonOfTheMapLeadsThroughTheChainBack) {
  ScriptedChild child({.seed = 7, .start_scene = ""});
  classic_testing::TapDishOnTheMap(child, "Dishes/Tort");
  ASSERT_FALSE(HasFatalFailure());
  classic_testing::cake::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  classic_testing::ExpectNoErrors(child);
}

INSTANTIATE_TEST_SUITE_P(Effects, CakeChain, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Muted" : "Heard"; });

}  // namespace
