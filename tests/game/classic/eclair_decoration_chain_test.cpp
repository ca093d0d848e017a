#include <gtest/gtest.h>

#include "chain_checks.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/eclair_play.hpp"

namespace {

using test_support::ScriptedChild;

// A child glazes the three eclairs, decorates them and feeds them; the
// decorations ride with the dish and nothing complains on the way.
TEST(EclairDecorationChain, AChildGlazesDecoratesAndFeedsTheEclairs) {
  ScriptedChild child({.seed = 7, .start_scene = "EklerDecoration"});
  classic_testing::eclairs::GlazeAndServe(child);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(child.wait_for_scene("Map", classic_testing::eclairs::kLongWait));
  EXPECT_EQ(child.scene_log(), "scene: EklerDecoration\nscene: Eating\nscene: Map\n");
  classic_testing::ExpectEaten();
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
  }
}

}  // namespace
