/*
 * Checks the pixel arithmetic behind painting on plain byte buffers, without an engine. A world
 * coordinate is mapped to a pixel, a window is cut around it, and a brush, a band between two
 * strokes or a row sweep copies example pixels into the copy. The write functions return how many
 * pixels they counted, and the tests compare that number with what the copy holds. Coordinates are
 * (column, row), and windows and boxes exclude their upper bounds.
 */
#include "game/rolls/painting/pixel_reveal.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

using PixelReveal::Canvas;
using Roles::Point;

// An example picture and an empty copy of the same size; `alpha` per pixel.
struct Fixture {
  // The buffers hold four bytes per pixel. example takes its size from copy, so copy must stay
  // declared before it.
  Fixture(int w, int h, std::uint8_t alpha = 255)
      : width(w), height(h), copy(static_cast<std::size_t>(w * h * 4), 0), example(copy.size(), 0) {
    for (std::size_t i = 0; i < example.size(); i += 4) {
      example[i] = 10;
      example[i + 1] = 20;
      example[i + 2] = 30;
      example[i + 3] = alpha;
    }
  }
  // The alpha byte of pixel (i, j): with width 10, pixel (7, 4) is at (4 * 10 + 7) * 4 + 3 = 191.
  void SetExampleAlpha(int i, int j, std::uint8_t alpha) { example[(j * width + i) * 4 + 3] = alpha; }
  std::uint8_t CopyAlpha(int i, int j) const { return copy[(j * width + i) * 4 + 3]; }
  // The canvas works on this object's own buffers, so later changes to the example show through it
  // and the Fixture must outlive it. The touched area starts out empty.
  Canvas canvas() { return {.copy = copy, .width = width, .height = height, .example = example,
                            .example_width = width, .example_height = height, .touched = {}, .rule = PixelReveal::Rule::Reveal}; }
  // Finds written pixels by their alpha, which works because the copy starts fully clear.
  std::set<std::pair<int, int>> Written() const {
    std::set<std::pair<int, int>> written;
    for (int j = 0; j < height; ++j) {
      for (int i = 0; i < width; ++i) {
        if (CopyAlpha(i, j) > 0) written.insert({i, j});
      }
    }
    return written;
  }
  int width;
  int height;
  std::vector<std::uint8_t> copy;
  std::vector<std::uint8_t> example;
};

// Lower bounds are included and upper bounds are not, so Box(3, 11, 3, 7) holds 8 * 4 pixels.
std::set<std::pair<int, int>> Box(int i0, int i1, int j0, int j1) {
  std::set<std::pair<int, int>> box;
  for (int j = j0; j < j1; ++j) {
    for (int i = i0; i < i1; ++i) box.insert({i, j});
  }
  return box;
}

TEST(PixelRevealMapping, RoundsHalvesToEvenBeforeTheOffsetAndTheClamp) {
  struct Case {
    float p;
    int stroke;
    int clamped;
  };
  // Left -1, right 1, width 8: four pixels per unit.
  for (const Case& c : {Case{-0.875F, -1, 0}, Case{-0.625F, 1, 1}, Case{-0.375F, 1, 1}, Case{-1.5F, -3, 0},
                        Case{0.625F, 5, 5}, Case{0.875F, 7, 7}, Case{3.0F, 15, 7}}) {
    // The value is (p + 1) * 4, rounded, minus 1. For -0.625 that is 1.5, rounded to 2, giving 1;
    // for -0.375 it is 2.5, also rounded to 2, giving 1 again.
    const int stroke = PixelReveal::MapAxis(8, -1, 1, c.p, -1);
    EXPECT_EQ(stroke, c.stroke) << c.p;
    EXPECT_EQ(PixelReveal::ClampToTexture(stroke, 8), c.clamped) << c.p;
  }
}

TEST(PixelRevealMapping, AnEmptyOrEndlessRectangleGivesAValueInRange) {
  // Both edges are 1, so the width divided by is zero; the points 1, 2 and 0 give 0/0, a positive
  // and a negative infinity.
  EXPECT_EQ(PixelReveal::MapAxis(8, 1, 1, 1, -1), -1);  // 0/0: NaN counts as 0
  EXPECT_GT(PixelReveal::MapAxis(8, 1, 1, 2, -1), 1000000);  // +inf clamped, no overflow
  EXPECT_LT(PixelReveal::MapAxis(8, 1, 1, 0, -1), -1000000);
}

TEST(PixelRevealWindow, TheLastColumnIsReachableOnlyWhenTheFinishEqualsTheWidth) {
  // 6 + 2 = 8 equals the width and is kept, so column 7 is inside the window.
  const PixelReveal::Window exact = PixelReveal::GroupWindow(6, 1, 2, 8, 8);
  EXPECT_EQ(exact.finishX, 8);
  // 7 + 2 = 9 exceeds the width and becomes 7, which as an excluded bound leaves column 7 out. On
  // the other axis 1 - 2 is raised to 0.
  const PixelReveal::Window over = PixelReveal::GroupWindow(7, 1, 2, 8, 8);
  EXPECT_EQ(over.finishX, 7);
  EXPECT_EQ(over.startX, 5);
  EXPECT_EQ(over.startY, 0);
  EXPECT_EQ(over.finishY, 3);
}

TEST(PixelRevealGroup, AWindowTransparentInTheExampleIsSkippedEvenIfTheBrushReachesBeyondIt) {
  Fixture f(10, 10, 0);
  // Column x + r is inside the circle brush but outside the half-open window.
  f.SetExampleAlpha(7, 4, 255);
  Canvas canvas = f.canvas();
  // The window covers columns 1 to 6, so the opaque pixel at column 7 is not seen.
  const PixelReveal::Window window = PixelReveal::GroupWindow(4, 4, 3, 10, 10);
  EXPECT_FALSE(PixelReveal::ChekColorOfGroupPixels(canvas, window));
  f.SetExampleAlpha(6, 4, 255);
  EXPECT_TRUE(PixelReveal::ChekColorOfGroupPixels(canvas, window));
  // One pixel is counted, since (6, 4) is the only opaque one in the window; column 7 stays
  // unpainted even though the circle reaches it.
  EXPECT_EQ(PixelReveal::ChangeGroupPixels(canvas, window, 4, 4, 3, PixelReveal::Brush::Circle), 1);
  EXPECT_EQ(f.CopyAlpha(6, 4), 255);
  EXPECT_EQ(f.CopyAlpha(7, 4), 0);
}

TEST(PixelRevealGroup, BrushShapes) {
  struct Case {
    PixelReveal::Brush brush;
    std::pair<int, int> inside;
    std::pair<int, int> outside;
  };
  // r 5 around (10, 10): the ellipse reaches 3 across and 5 up; the circle 5 both ways.
  for (const Case& c : {Case{PixelReveal::Brush::Ellipse, {10, 14}, {14, 10}},
                        Case{PixelReveal::Brush::Circle, {14, 10}, {14, 14}}}) {
    // A fresh copy for each shape, so that pixels from one brush cannot hide a gap in the other.
    Fixture f(20, 20);
    Canvas canvas = f.canvas();
    PixelReveal::ChangeGroupPixels(canvas, PixelReveal::GroupWindow(10, 10, 5, 20, 20), 10, 10, 5, c.brush);
    // (10, 14) is 4 up, within the ellipse's 5, and (14, 10) is 4 across, beyond its 3. For the
    // circle, (14, 14) is about 5.66 away, beyond 5.
    EXPECT_EQ(f.CopyAlpha(c.inside.first, c.inside.second), 255);
    EXPECT_EQ(f.CopyAlpha(c.outside.first, c.outside.second), 0);
    EXPECT_EQ(f.CopyAlpha(13, 10), 255);
  }
}

TEST(PixelRevealWriteRule, SemiTransparentPixelsAreWrittenAndCountedOnEveryPass) {
  Fixture f(8, 8);
  f.SetExampleAlpha(2, 2, 128);
  Canvas canvas = f.canvas();
  EXPECT_EQ(canvas.Write(2, 2), 1);
  EXPECT_EQ(canvas.Write(2, 2), 1);
  EXPECT_EQ(canvas.Write(3, 3), 1);
  // An opaque pixel counts once; the second write finds it already done.
  EXPECT_EQ(canvas.Write(3, 3), 0);
  f.SetExampleAlpha(4, 4, 0);
  EXPECT_EQ(canvas.Write(4, 4), 0);
  EXPECT_EQ(canvas.touched.x0, 2);
  // The upper bound lies one past column 3. The transparent pixel at column 4 was not written, so
  // it did not widen the area.
  EXPECT_EQ(canvas.touched.x1, 4);
}

TEST(PixelRevealBand, AnAxisAlignedBandIsItsAsymmetricBox) {
  Fixture f(20, 20);
  Canvas canvas = f.canvas();
  // Columns run from 2 + 1 up to but not including 12 - 1, and rows from 5 - 2 up to but not
  // including 5 + 2.
  EXPECT_EQ(PixelReveal::DrawRectangle(canvas, Point(2, 5), Point(12, 5), 3), 8 * 4);
  EXPECT_EQ(f.Written(), Box(3, 11, 3, 7));

  Fixture vertical(20, 20);
  Canvas down = vertical.canvas();
  // The points are given from high to low, and the result is still the first box with its axes
  // swapped.
  PixelReveal::DrawRectangle(down, Point(5, 12), Point(5, 2), 3);
  EXPECT_EQ(vertical.Written(), Box(3, 7, 3, 11));
}

TEST(PixelRevealBand, ASlantedBandCoversTheStripBetweenTheStrokes) {
  Fixture f(20, 20);
  Canvas canvas = f.canvas();
  // The offset along each axis is 3 / √2, about 2.12. Around (4, 4) this gives 1.88 and 6.12, cut
  // to 1 and 6; around (12, 12) it gives 9.88 and 14.12, cut to 9 and 14.
  const std::vector<Point> corners = PixelReveal::BandCorners(Point(12, 12), Point(4, 4), 3);
  // Ordered from the lower point; the perpendicular's two ends, minus root first.
  EXPECT_EQ(corners, (std::vector<Point>{Point(1, 6), Point(6, 1), Point(9, 14), Point(14, 9)}));
  const int written = PixelReveal::DrawRectangle(canvas, Point(12, 12), Point(4, 4), 3);
  const auto pixels = f.Written();
  // On a clear copy with an opaque example each pixel counts once, so the count equals the size of
  // the set.
  EXPECT_EQ(written, static_cast<int>(pixels.size()));
  for (const auto& inside : {std::pair{8, 8}, std::pair{4, 4}, std::pair{11, 11}, std::pair{6, 9}, std::pair{9, 6}}) {
    EXPECT_TRUE(pixels.contains(inside)) << inside.first << " " << inside.second;
  }
  // The truncated corners cut the far end: (12, 12) itself lies past the top-right edge.
  for (const auto& outside : {std::pair{2, 14}, std::pair{14, 2}, std::pair{0, 0}, std::pair{12, 12}}) {
    EXPECT_FALSE(pixels.contains(outside)) << outside.first << " " << outside.second;
  }
  // The corners (1, 6) and (6, 1) differ by 5 between column and row, which bounds the strip on
  // both sides.
  for (const auto& [i, j] : pixels) EXPECT_LE(std::abs(i - j), 5) << i << " " << j;
}

TEST(PixelRevealBand, AnEdgeWhoseCornersCoincidePaintsNothing) {
  Fixture f(20, 20);
  Canvas canvas = f.canvas();
  // Steep: the leftmost corner is also the lowest, so the left-bottom edge has no slope.
  EXPECT_EQ(PixelReveal::BandCorners(Point(5, 0), Point(6, 10), 3),
            (std::vector<Point>{Point(2, 0), Point(7, 0), Point(3, 10), Point(8, 9)}));
  // The lower corners have heights of about 0.3 and -0.3, and both are cut to 0. (2, 0) is
  // therefore leftmost and lowest at once, and the count is 0.
  EXPECT_EQ(PixelReveal::DrawRectangle(canvas, Point(5, 0), Point(6, 10), 3), 0);
  EXPECT_TRUE(f.Written().empty());
}

TEST(PixelRevealPoints, SmallFunctions) {
  EXPECT_FLOAT_EQ(PixelReveal::Distance(Point(0, 0), Point(3, 4)), 5);
  // Each extreme is shared by two points, so the results also show that the first in the list
  // wins.
  const std::vector<Point> points{Point(1, 5), Point(1, 2), Point(4, 5), Point(4, 2)};
  EXPECT_EQ(PixelReveal::Left(points), Point(1, 5));
  EXPECT_EQ(PixelReveal::Right(points), Point(4, 5));
  EXPECT_EQ(PixelReveal::Top(points), Point(1, 5));
  EXPECT_EQ(PixelReveal::Bottom(points), Point(1, 2));
  EXPECT_EQ(PixelReveal::FindMin(3, -1, 7, 2), -1);
  EXPECT_EQ(PixelReveal::FindMax(3, -1, 7, 2), 7);
  EXPECT_EQ(Point(-3, 12).ToString(), "-3 12");
}

TEST(PixelRevealSweep, RewritesTheRowsAboveWhateverTheCopyHoldsAndStopsOnATransparentRow) {
  Fixture f(6, 8);
  for (int i = 0; i < 6; ++i) f.SetExampleAlpha(i, 3, 0);
  Canvas canvas = f.canvas();
  // Rows 7, 6 and 5 are swept, both ends included.
  EXPECT_EQ(PixelReveal::SweepRows(canvas, 7, 5), 3 * 6);
  EXPECT_EQ(PixelReveal::SweepRows(canvas, 5, 5), 6);  // the row is copied again, and counted
  EXPECT_EQ(PixelReveal::SweepRows(canvas, 3, 3), 0);
  // The lower end is raised to row 0. Row 3 adds nothing, but the sweep goes on below it: rows 4,
  // 2, 1 and 0 make 24 pixels.
  EXPECT_EQ(PixelReveal::SweepRows(canvas, 4, -3), 4 * 6);  // down to row 0, row 3 transparent
  auto expected = Box(0, 6, 0, 8);
  for (int i = 0; i < 6; ++i) expected.erase({i, 3});
  EXPECT_EQ(f.Written(), expected);
}

}  // namespace
