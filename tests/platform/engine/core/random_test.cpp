/*
 * Checks the seeded random generator: its exact output, its saved state, and the ranges of its
 * conversions. Draws advance one shared state, so the pinned test depends on the exact order of
 * its calls, while the range tests draw thousands of values from a fixed seed and give the same
 * result on each run.
 */
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

namespace engine {
namespace {

// Pinned outputs of seed 42: any change to the generator or a conversion
// changes what every seeded game session sees.
TEST(Random, SeedGivesPinnedSequence) {
  // Adding, dropping or reordering a draw shifts the values pinned after it. The final state()
  // check also catches a change in how many draws the shuffle takes.
  Random r(42);
  EXPECT_EQ(r.next_u32(), 3270867926U);
  EXPECT_EQ(r.next_u32(), 1795671209U);
  EXPECT_EQ(r.next_u32(), 1924641435U);
  EXPECT_EQ(r.next_u32(), 1143034755U);
  EXPECT_EQ(r.value(), 0.959707201F);
  EXPECT_EQ(r.range(-3.0F, 7.0F), 1.09160042F);
  EXPECT_EQ(r.range(0, 100), 79);
  EXPECT_EQ(r.range(-50, 50), 33);
  EXPECT_EQ(r.angle_degrees(), 172.859055F);
  const auto point = r.inside_unit_circle();
  EXPECT_EQ(point[0], -0.193904847F);
  EXPECT_EQ(point[1], -0.950369239F);
  std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  r.shuffle(std::span<int>(items));
  EXPECT_EQ(items, (std::vector<int>{3, 2, 5, 6, 4, 1, 7, 8}));
  EXPECT_EQ(r.state(), 7537990453412782552ULL);

  EXPECT_EQ(Random().next_u32(), 3894649422U);  // default seed
}

TEST(Random, ReseedAndRestoreRepeatTheSequence) {
  Random r(7);
  r.next_u32();
  // Saved after one draw, so restore() must return to the middle of the sequence and not to the
  // seed.
  const auto saved = r.state();
  const auto first = r.next_u32();
  const auto second = r.next_u32();
  r.restore(saved);
  EXPECT_EQ(r.next_u32(), first);
  EXPECT_EQ(r.next_u32(), second);

  r.seed(7);
  Random fresh(7);
  EXPECT_EQ(r.state(), fresh.state());
  EXPECT_NE(Random(7).next_u32(), Random(8).next_u32());
}

TEST(Random, UnitConversionsReachTheirEnds) {
  EXPECT_EQ(Random::closed_unit_from_bits(0U), 0.0F);
  EXPECT_EQ(Random::closed_unit_from_bits(0xFFU), 0.0F);  // only the top 24 bits count
  EXPECT_EQ(Random::closed_unit_from_bits(0xFFFFFFFFU), 1.0F);
  // The top 24 bits are 0x800000, or 8388608. Dividing by 2^24 - 1 is what lets all ones give
  // exactly 1.
  EXPECT_EQ(Random::closed_unit_from_bits(0x80000000U), 8388608.0F / 16777215.0F);

  EXPECT_EQ(Random::half_open_unit_from_bits(0U), 0.0F);
  EXPECT_LT(Random::half_open_unit_from_bits(0xFFFFFFFFU), 1.0F);
  // The product is rounded to a float again, so a unit value below 1 does not by itself prove an
  // angle below 360.
  EXPECT_LT(Random::half_open_unit_from_bits(0xFFFFFFFFU) * 360.0F, 360.0F);
}

TEST(Random, DrawsStayInsideTheirRanges) {
  Random r(1);
  for (int i = 0; i < 20000; ++i) {
    const float unit = r.value();
    ASSERT_GE(unit, 0.0F);
    ASSERT_LE(unit, 1.0F);
    const float up = r.range(2.0F, 5.0F);
    ASSERT_GE(up, 2.0F);
    ASSERT_LE(up, 5.0F);
    // Float bounds may come in either order and give the same interval; reversed int bounds below
    // return the first argument instead.
    const float down = r.range(5.0F, 2.0F);
    ASSERT_GE(down, 2.0F);
    ASSERT_LE(down, 5.0F);
    const float angle = r.angle_degrees();
    ASSERT_GE(angle, 0.0F);
    ASSERT_LT(angle, 360.0F);
    const auto point = r.inside_unit_circle();
    ASSERT_LE(point[0] * point[0] + point[1] * point[1], 1.0F);
  }
  EXPECT_EQ(r.range(3.5F, 3.5F), 3.5F);
}

TEST(Random, IntRangeExcludesItsMaximum) {
  Random r(3);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) seen.insert(r.range(-2, 2));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));

  for (int i = 0; i < 10000; ++i) {
    // The width of this range, 2^32 - 1, does not fit in an int.
    const int wide = r.range(INT_MIN, INT_MAX);
    ASSERT_NE(wide, INT_MAX);
  }
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 2), 5);
  EXPECT_EQ(r.range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST(Random, ShuffleKeepsTheItemsAndSkipsDrawsForOneItem) {
  Random r(9);
  std::vector<int> items(50);
  std::iota(items.begin(), items.end(), 0);
  r.shuffle(std::span<int>(items));
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(50);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
  // The seed is fixed, so this cannot fail by chance on some runs.
  EXPECT_NE(items, expected);

  // With nothing to swap the shuffle must not draw, or the length of a list would change the
  // values that follow it.
  const auto before = r.state();
  std::vector<int> single{1};
  r.shuffle(std::span<int>(single));
  r.shuffle(std::span<int>());
  EXPECT_EQ(r.state(), before);
}

}  // namespace
}  // namespace engine
