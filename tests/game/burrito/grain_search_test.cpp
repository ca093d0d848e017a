/*
 * Checks the search that turns closed transparent areas of a cob picture into numbered grains.
 * Picture converts rows of text into RGBA bytes, Find runs the search on them, and the tests read
 * the returned map and the alpha written into `result`. The order of grains and of their pixels is
 * checked too, not just their number.
 */
#include "game/burrito/corn/grain_search.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using PaintingSpriteNamespace::FindAllGrain;
using PaintingSpriteNamespace::GrainMap;

// A cob picture drawn as rows, the top row first: '.' transparent, '#' opaque.
struct Picture {
  // The cob starts fully opaque and a '.' clears just the alpha byte. `result` starts at zero, so
  // an alpha of 255 found there later was written by the search.
  explicit Picture(const std::vector<std::string>& rows)
      : width(static_cast<int>(rows.front().size())), height(static_cast<int>(rows.size())) {
    cob.assign(static_cast<std::size_t>(width * height * 4), 255);
    result.assign(cob.size(), 0);
    for (int y = 0; y < height; ++y) {
      // Text runs from the top down but y counts from the bottom, so the rows are flipped: in a
      // picture 5 high, the second row of text is y = 3.
      const std::string& row = rows[static_cast<std::size_t>(height - 1 - y)];
      for (int x = 0; x < width; ++x) {
        if (row[static_cast<std::size_t>(x)] == '.') cob[static_cast<std::size_t>((y * width + x) * 4 + 3)] = 0;
      }
    }
  }
  GrainMap Find() { return FindAllGrain(cob, result, width, height); }

  int width;
  int height;
  std::vector<std::uint8_t> cob;
  std::vector<std::uint8_t> result;
};

TEST(GrainSearch, OnlyClosedHolesAreGrains) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int grains;
  };
  // The second case loses its whole hole of six pixels because one of them lies on the bottom
  // edge. The third counts two because pixels join by their sides and not by their corners.
  const std::vector<Case> cases{
      {"a one-pixel hole", {"###", "#.#", "###"}, 1},
      {"a hole touching the edge by one pixel", {"#####", "#..##", "#...#", "###.#"}, 0},
      {"two holes touching at a corner", {"####", "#.##", "##.#", "####"}, 2},
      {"no holes", {"###", "###"}, 0},
      {"surroundings and a notch open to the edge, one hole", {"..##..", ".####.", "##.###", ".####.", "......"}, 1},
  };
  for (const Case& c : cases) {
    Picture picture(c.rows);
    EXPECT_EQ(static_cast<int>(picture.Find().grains.size()), c.grains) << c.name;
  }
}

TEST(GrainSearch, GrainsComeColumnByColumnWithTheSeedFirstAndTheirPixelsMarked) {
  // The seeds are (1, 2), (3, 1) and (5, 3). A scan row by row would find (3, 1) first, so the
  // expected order proves that the columns are walked from left to right.
  Picture picture({"#######", "#.###.#", "#.#####", "###.###", "#######"});
  const GrainMap map = picture.Find();
  ASSERT_EQ(map.grains.size(), 3U);
  // Column 1 holds the first grain (rows 2 and 3), seeded at its lowest pixel.
  EXPECT_EQ(map.grains[0].Pixels().front().ToString(), "1 2");
  EXPECT_EQ(map.grains[0].Pixels().size(), 2U);
  EXPECT_EQ(map.grains[1].Pixels().front().ToString(), "3 1");
  EXPECT_EQ(map.grains[2].Pixels().front().ToString(), "5 3");
  EXPECT_EQ(map.GrainAt(1, 3), 0);
  EXPECT_EQ(map.GrainAt(3, 1), 1);
  // Both a solid pixel and a column outside the picture answer -1.
  EXPECT_EQ(map.GrainAt(0, 0), -1);
  EXPECT_EQ(map.GrainAt(99, 0), -1);
  for (const auto& grain : map.grains) {
    for (const auto& p : grain.Pixels()) {
      EXPECT_EQ(picture.result[static_cast<std::size_t>((p.y * picture.width + p.x) * 4 + 3)], 255) << p.ToString();
    }
  }
}

TEST(GrainSearch, TheFillReachesLeftRightBelowAboveInThatOrder) {
  Picture picture({"#####", "#...#", "#...#", "#...#", "#####"});
  const GrainMap map = picture.Find();
  ASSERT_EQ(map.grains.size(), 1U);
  std::vector<std::string> order;
  for (const auto& p : map.grains[0].Pixels()) order.push_back(p.ToString());
  // The fill works as a queue: (1, 1) adds (2, 1) and (1, 2), then (2, 1) adds (3, 1) and (2, 2),
  // and so on outwards. A fill using a stack would give another order.
  const std::vector<std::string> expected{"1 1", "2 1", "1 2", "3 1", "2 2", "1 3", "3 2", "2 3", "3 3"};
  EXPECT_EQ(order, expected);
}

}  // namespace
