/*
 * Plays the cupcake scenes in one go with a scripted child, once with effects heard and once
 * muted, then checks the scene order, the eating state and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/classic/eating/eating_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/cupcake_play.hpp"

namespace {

using test_support::ScriptedChild;

// Compared whole, so an extra, repeated or reordered scene fails too.
constexpr const char* kChain =
    "scene: Keks\nscene: Keks_Bake\nscene: Keks_Decor\nscene: Eating\nscene: Map\n";

class CupcakeChain : public ::testing::TestWithParam<bool> {};

TEST_P(CupcakeChain, AChildPlaysCupcakesFromTheDoughToTheMap) {
  const bool muted = GetParam();
  ScriptedChild child({.seed = 7, .start_scene = "Keks"});
  if (muted) KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
  classic_testing::cupcakes::PlayToTheMap(child);
  // A failed ASSERT in the play helpers returns only from its own function, so the test must stop
  // itself here.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  const auto& eating = EatingController::Statics();
  EXPECT_TRUE(eating.IsEating);
  EXPECT_FALSE(eating.keks);
  for (const auto& record : child.log().records()) {
    // EXPECT lets the loop go on and report each offending record.
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
  if (!muted) child.keep_run("keks");
}

INSTANTIATE_TEST_SUITE_P(Effects, CupcakeChain, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Muted" : "Heard"; });

}  // namespace
