/*
 * Plays the cutting of a pizza from laying the dots to the finished cut. A test makes the dot
 * pool, builds a controller with Cutter, then calls Initiate, StartCutting and IsActive(true) in
 * that order before it taps. Each hit moves on to the next dot; a hit on the last active dot ends
 * the tapping and sends the knife along the path, after which OnCuttingComplete is raised. The
 * remaining tests cover pools that give no object and a dough that has no record.
 */
#include <gtest/gtest.h>

#include "game/pizza/cutting/cutting_fixture.hpp"
#include "game/pizza/data/prefs_helper.hpp"

namespace pizza_testing {
namespace {

// Authored 1/1.25 of the way, so the dots lie at (-2, 0), (0, 2), (2, 0), (0, -2).
const std::vector<Dot> kFourDots{{true, {-1.6F, 0, 0}}, {true, {0, 1.6F, 0}}, {true, {1.6F, 0, 0}},
                                 {true, {0, -1.6F, 0}}};

TEST_F(CuttingTest, TheDotsSpreadAroundTheCentreAndTheOutlineClosesOnTheFirstDot) {
  MakePool(4, false);
  CookingCuttingController& cutter = Cutter(kFourDots, {0.8F, 0, 0});
  ASSERT_TRUE(cutter.Initiate());
  cutter.StartCutting();
  ASSERT_EQ(cutter.Dots().size(), 4U);
  // For the first dot (-1.6 + 0.8) x 1.25 = -1; for the second (0 + 0.8) x 1.25 = 1 across and 1.6
  // x 1.25 = 2 up.
  EXPECT_EQ(cutter.Dots()[0], engine::Vector3(-1.0F, 0, 0)) << "(position + centre) x 1.25";
  EXPECT_EQ(cutter.Dots()[1], engine::Vector3(1.0F, 2.0F, 0));
  const auto outline = cutter.lineRenderer->positions();
  // Four dots plus the closing point.
  ASSERT_EQ(outline.size(), 5U);
  EXPECT_EQ(outline.back(), outline.front());
  EXPECT_EQ(cutter.selectedDoughSpriteRenderer->sprite, sprite_) << "the form's cut shape";
  EXPECT_EQ(cutter.CurrentDotId(), 0);
  EXPECT_EQ(cutter.GetActiveDotPosition(), engine::Vector2(-1.0F, 0));
  Step(11);
  EXPECT_FLOAT_EQ(cutter.doughSpriteRenderer->color.a, 1.0F) << "the plain dough fades in over 1 s";
}

TEST_F(CuttingTest, ATapCountsOnlyStrictlyInsideTheSquareAroundTheCurrentDot) {
  MakePool(4, false);
  CookingCuttingController& cutter = Cutter(kFourDots);
  cutter.Initiate();
  cutter.StartCutting();
  cutter.IsActive(true);
  struct Case {
    engine::Vector2 offset;
    bool counts;
  };
  // The edge lies between 0.98 and 0.995 on either axis. The third case fails on x alone although
  // its y is in range. The last lies about 1.1 from the dot and still counts, so the area is a
  // square and not a circle.
  for (const Case& tap : {Case{{0.995F, 0}, false}, Case{{0, -0.995F}, false}, Case{{-1.2F, 0.5F}, false},
                          Case{{0.98F, 0}, true}, Case{{0.5F, -0.98F}, true}}) {
    const int before = cutter.CurrentDotId();
    // Read again for each tap, because a hit moves on to another dot and the offset must be taken
    // from the new one.
    const engine::Vector2 dot = cutter.GetActiveDotPosition();
    TapAt({dot.x + tap.offset.x, dot.y + tap.offset.y});
    EXPECT_EQ(cutter.CurrentDotId(), before + (tap.counts ? 1 : 0)) << tap.offset.x << ", " << tap.offset.y;
  }
  cutter.IsActive(false);
  const engine::Vector2 dot = cutter.GetActiveDotPosition();
  // Dead on the third dot, so only the disarmed state can make it miss. The id is 2 after the two
  // hits above.
  TapAt(dot);
  EXPECT_EQ(cutter.CurrentDotId(), 2) << "the step has not armed it";
}

TEST_F(CuttingTest, TrailingInactiveDotsShapeTheOutlineAndThePathButAreNeverTapped) {
  MakePool(4, false);
  CookingCuttingController& cutter =
      Cutter({{true, {-1.6F, 0, 0}}, {true, {0, 1.6F, 0}}, {false, {1.6F, 0, 0}}, {false, {0, -1.6F, 0}}});
  int complete = 0;
  cutter.OnCuttingComplete.add([&complete] { ++complete; });
  cutter.Initiate();
  cutter.StartCutting();
  cutter.IsActive(true);
  EXPECT_EQ(cutter.lineRenderer->position_count(), 5U);
  TapAt({-2, 0});
  TapAt({0, 2});
  EXPECT_TRUE(cutter.IsEnded()) << "the last active dot ends the tapping";
  // Lands on the third dot, which is inactive, so the current dot stays the second one.
  TapAt({2, 0});
  EXPECT_EQ(cutter.CurrentDotId(), 1);

  bool passedFirst = false;
  bool passedInactive = false;
  bool flipped = false;
  // Ends at completion or after 70 frames, so a knife that never finishes fails the test instead
  // of hanging it. The flags accumulate because the knife is near a dot or flipped only for some
  // of the frames.
  for (int frame = 0; frame < 70 && complete == 0; ++frame) {
    Step();
    passedFirst = passedFirst || engine::Vector3::distance(cutter.knife->position(), {-2, 0, 0}) < 0.3F;
    passedInactive = passedInactive || engine::Vector3::distance(cutter.knife->position(), {0, -2, 0}) < 0.3F;
    flipped = flipped || cutter.knife->local_scale().x < 0.0F;
  }
  EXPECT_TRUE(passedFirst) << "the knife starts at the first dot";
  EXPECT_TRUE(passedInactive) << "and runs through the inactive dots";
  EXPECT_EQ(complete, 1);
  EXPECT_TRUE(flipped) << "while the next dot lies further right";
  EXPECT_GT(cutter.knife->local_scale().x, 0.0F) << "the last dot lies left of the one before";
  // Leaves time for the knife to go home and the fades to end, and shows that completion is not
  // raised a second time.
  Step(12);
  EXPECT_EQ(cutter.knife->position(), engine::Vector3(3, 2, 0));
  EXPECT_FLOAT_EQ(cutter.selectedDoughSpriteRenderer->color.a, 1.0F);
  EXPECT_FALSE(cutter.doughSpriteRenderer->enabled()) << "1 s after the cut";
  EXPECT_EQ(complete, 1);
}

TEST_F(CuttingTest, ASingleActiveDotStartsTheKnifeOnTheFirstTap) {
  MakePool(4, false);
  CookingCuttingController& cutter = Cutter({{true, {0, 1.6F, 0}}, {false, {1.6F, 0, 0}}});
  cutter.Initiate();
  cutter.StartCutting();
  cutter.IsActive(true);
  // This dot is both the first and the last active one, so a single hit ends the tapping.
  TapAt({0, 2});
  EXPECT_TRUE(cutter.IsEnded());
}

// A pool that gives no object leaves the dot unshown and the tap tests the previous dot again.
TEST_F(CuttingTest, AnEmptyOrMissingPoolSkipsTheDot) {
  // The run without a pool comes first, since a pool made earlier would still be found by name.
  for (const bool pooled : {false, true}) {
    SCOPED_TRACE(pooled ? "empty pool" : "no pool");
    // The only copy goes to the first dot, and the pool may not grow, so the second dot gets
    // nothing.
    if (pooled) MakePool(1, false);
    CookingCuttingController& cutter = Cutter(kFourDots);
    if (!pooled) cutter.dotPoolName = "Missing";
    cutter.Initiate();
    cutter.StartCutting();
    cutter.IsActive(true);
    const auto dot = KWO::PoolManager::GetPoolByName("PizzaDot");
    EXPECT_EQ(dot != nullptr && dot->pooledObjects.front()->active_self(), pooled) << "the first dot shows";
    TapAt({-2, 0});
    TapAt({0, 2});
    EXPECT_EQ(cutter.CurrentDotId(), 0) << "the second dot got no object, the first is tested again";
    TapAt({-2, 0});
    EXPECT_EQ(cutter.CurrentDotId(), 0);
    EXPECT_FALSE(cutter.IsEnded());
    // Switches this rig off so that its cutter takes no part in the taps of the next run.
    cutter.object().set_active(false);
  }
  for (const auto& record : log_.records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
}

TEST_F(CuttingTest, ADoughWithoutARecordLaysNoDots) {
  MakePool(4, false);
  CookingCuttingController& cutter = Cutter(kFourDots);
  // Removes the record for dough 0 and leaves only dough 2, which the pizza does not use. Initiate
  // still succeeds; laying the dots is what fails.
  cutter.doughDatabase.pop_back();
  ASSERT_TRUE(cutter.Initiate());
  EXPECT_FALSE(cutter.InitPizza());
  EXPECT_EQ(cutter.GetActiveDotPosition(), engine::Vector2(0, 0));
  EXPECT_EQ(cutter.lineRenderer->position_count(), 0U);
}

}  // namespace
}  // namespace pizza_testing
