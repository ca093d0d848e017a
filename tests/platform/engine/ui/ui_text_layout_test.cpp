/*
 * Tests how a string is laid out in a rect: alignment, wrapping, truncation, best fit and raster
 * scale. Expected sizes are computed from the metrics of the same font at the same pixel size, so
 * the tests hold no fixed widths. The fixture supplies those metrics and runs the layout, and the
 * tests compare line counts, glyph counts, line widths and glyph quads. Strings consist of "n",
 * spaces and line breaks, which makes a word's width a multiple of one advance.
 */
#include "engine/ui/ui_text_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/render/text/font_library.hpp"

namespace engine::ui {
namespace {

// The built-in font; widths are measured on "n", which has no kerning with itself.
struct LayoutFixture {
  Engine engine;
  FontLibrary& fonts = engine.module_state<FontLibrary>();

  const render::FontFace& face(int pixels) {
    render::GlyphAtlas* atlas = fonts.atlas(nullptr, pixels, false);
    EXPECT_NE(atlas, nullptr);
    return atlas->face();
  }
  float advance(int pixels, char32_t code_point) { return static_cast<float>(face(pixels).advance(code_point)); }
  // Valid as a plain product because "n" has no kerning with itself, which the wrapping test
  // asserts.
  float word(int pixels, int letters) { return advance(pixels, U'n') * static_cast<float>(letters); }
  // Height of `lines` lines: the first from ascent to descent, each later one a line height lower.
  float lines_high(int pixels, int lines) {
    const render::FontFace& f = face(pixels);
    return static_cast<float>(f.ascent() - f.descent() + (lines - 1) * f.line_height());
  }
  UiTextLayout lay_out(std::string_view text, UiTextSettings settings, Rect rect) {
    return layout_ui_text(fonts, text, settings, rect);
  }
};

UiTextSettings sized(int size) {
  UiTextSettings settings;
  settings.font_size = size;
  return settings;
}

// The union of the glyph quads.
Rect ink(const UiTextLayout& layout) {
  Vector2 min{1e9f, 1e9f};
  Vector2 max{-1e9f, -1e9f};
  for (const PlacedGlyph& glyph : layout.layout.glyphs) {
    min = Vector2::min(min, glyph.min);
    max = Vector2::max(max, glyph.max);
  }
  return Rect::from_min_max(min, max);
}

TEST(UiTextLayout, TheNineAlignmentsPlaceTheBlockAtTheirPointOfTheRect) {
  LayoutFixture f;
  const Rect rect{-50, 20, 300, 120};
  UiTextSettings settings = sized(20);
  // The default alignment serves as the reference from which the shifts of all nine anchors are
  // measured.
  const UiTextLayout upper_left = f.lay_out("nn\nnnnn", settings, rect);
  ASSERT_EQ(upper_left.line_count, 2u);
  const float block_width = upper_left.layout.width;
  const float block_height = upper_left.layout.height;
  // A few units of slack allow for the gap between the pen position and the glyph's visible edge.
  EXPECT_NEAR(ink(upper_left).x, rect.x, 3.0f);
  EXPECT_LE(ink(upper_left).max().y, rect.max().y);
  // The letter "n" does not reach up to the ascent, so its top is allowed to sit up to half a line
  // below the rect's top.
  EXPECT_GE(ink(upper_left).max().y, rect.max().y - 0.5f * f.lines_high(20, 1));
  for (int anchor = 0; anchor < 9; ++anchor) {
    SCOPED_TRACE(anchor);
    // Relies on the enumerators running 0 to 8 row by row from the upper left: 5 gives column 2
    // and row 1, the middle right.
    settings.alignment = static_cast<TextAnchor>(anchor);
    const UiTextLayout placed = f.lay_out("nn\nnnnn", settings, rect);
    const float column = static_cast<float>(anchor % 3);
    const float row = static_cast<float>(anchor / 3);
    // Each line aligns in the block too: the short first line moves by half
    // (centre) or all (right) of the difference to the longer one.
    const float line_shift = (f.word(20, 4) - f.word(20, 2)) * 0.5f * column;
    // Moving down a row lowers y, hence the minus sign on the vertical part.
    const Vector2 shift{(rect.width - block_width) * 0.5f * column + line_shift, -(rect.height - block_height) * 0.5f * row};
    // Two letters plus four; the line break yields no glyph. Glyph 0 therefore starts the short
    // line and glyph 5 ends the long one.
    ASSERT_EQ(placed.layout.glyphs.size(), 6u);
    EXPECT_NEAR(placed.layout.glyphs[0].min.x, upper_left.layout.glyphs[0].min.x + shift.x, 0.01f);
    EXPECT_NEAR(placed.layout.glyphs[0].min.y, upper_left.layout.glyphs[0].min.y + shift.y, 0.01f);
    // The longest line is as wide as the block, so it moves with the block and gets no shift of
    // its own.
    const float long_line_shift = (rect.width - block_width) * 0.5f * column;
    EXPECT_NEAR(placed.layout.glyphs[5].max.x, upper_left.layout.glyphs[5].max.x + long_line_shift, 0.01f);
  }
}

struct WrapCase {
  const char* name;
  std::string text;
  float width_in_letters;  // of the rect, in advances of "n"
  bool wrap;
  std::size_t lines;
  std::size_t glyphs;
  float widest_in_letters;  // widest laid-out line
};

TEST(UiTextLayout, WrappingBreaksAtSpacesThenBetweenCharactersAndOverflowKeepsOneLine) {
  LayoutFixture f;
  constexpr int kSize = 20;
  // A precondition of the table: any kerning would make the widths differ from whole advances.
  ASSERT_EQ(f.face(kSize).kerning(U'n', U'n'), 0);
  // Spaces add width but no glyph, and the space at a break counts in neither line. For "nn nn nn"
  // at 5.5 letters, "nn nn" stays on the first line with a width of four letters and one space.
  // For "n nnnnn" at 3.5, the lines are "n", "nnn" and "nn": the long word starts on a new line
  // before it is split.
  const WrapCase cases[] = {
      {"fits", "nn nn", 6, true, 1, 4, 2 + 2 + f.advance(kSize, U' ') / f.advance(kSize, U'n')},
      {"breaks at the last space", "nn nn nn", 5.5f, true, 2, 6, 4 + f.advance(kSize, U' ') / f.advance(kSize, U'n')},
      {"a long word breaks between characters", "nnnnnnn", 3.5f, true, 3, 7, 3},
      {"a long word after a short one", "n nnnnn", 3.5f, true, 3, 6, 3},
      {"explicit breaks stay", "nn\n\nnn", 10, true, 3, 4, 2},
      {"a line exactly as wide as the rect", "nnn nnn", 3, true, 2, 6, 3},
      {"overflow keeps one line", "nn nn nn", 5.5f, false, 1, 6, 6 + 2 * f.advance(kSize, U' ') / f.advance(kSize, U'n')},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiTextSettings settings = sized(kSize);
    settings.wrap = c.wrap;
    // The height is far more than three lines need, so the width alone decides the breaks.
    const Rect rect{0, 0, f.word(kSize, 1) * c.width_in_letters, 1000};
    const UiTextLayout laid = f.lay_out(c.text, settings, rect);
    EXPECT_EQ(laid.line_count, c.lines);
    EXPECT_EQ(laid.layout.line_widths.size(), c.lines);
    EXPECT_EQ(laid.layout.glyphs.size(), c.glyphs);
    // Guards the dereference below, since max_element returns the end iterator for an empty range.
    ASSERT_FALSE(laid.layout.line_widths.empty());
    EXPECT_NEAR(*std::max_element(laid.layout.line_widths.begin(), laid.layout.line_widths.end()),
                c.widest_in_letters * f.word(kSize, 1), 0.01f);
  }
}

struct TruncateCase {
  const char* name;
  bool truncate;
  float height;  // in whole-line heights; fractional parts do not fit a line
  std::size_t lines;
};

TEST(UiTextLayout, TruncationKeepsTheLinesThatFitWholeAndOverflowKeepsThemAll) {
  LayoutFixture f;
  constexpr int kSize = 18;
  // The first row gives exactly the height of three lines, so a line that just touches the limit
  // must be kept.
  const TruncateCase cases[] = {
      {"all fit", true, 3, 3},
      {"two and a half fit", true, 2.5f, 2},
      {"not even one fits", true, 0.9f, 0},
      {"overflow keeps every line", false, 0.9f, 3},
  };
  for (const TruncateCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiTextSettings settings = sized(kSize);
    settings.truncate = c.truncate;
    const int whole = static_cast<int>(c.height);
    const float fraction = c.height - static_cast<float>(whole);
    // The first line takes ascent to descent and each further one a line height, so 2.5 means two
    // lines plus half a line height. Below 1 there is no whole line to build on, and the fraction
    // is taken from the first line's own height instead.
    const float height = whole > 0 ? f.lines_high(kSize, whole) + fraction * static_cast<float>(f.face(kSize).line_height())
                                   : fraction * f.lines_high(kSize, 1);
    const Rect rect{0, 0, 500, height};
    const UiTextLayout laid = f.lay_out("n\nnn\nnnn", settings, rect);
    EXPECT_EQ(laid.line_count, c.lines);
    EXPECT_EQ(laid.layout.line_widths.size(), c.lines);
    std::size_t glyphs = 0;
    // Line k holds k letters, so two kept lines give 1 + 2 = 3 glyphs and none give 0.
    for (std::size_t line = 1; line <= c.lines; ++line) glyphs += line;
    EXPECT_EQ(laid.layout.glyphs.size(), glyphs);
    if (!c.truncate) {
      EXPECT_LT(ink(laid).y, rect.y) << "overflowing lines go below the rect";
    }
  }
}

struct BestFitCase {
  const char* name;
  std::string text;
  bool wrap;
  Vector2 size;  // of the rect
  std::size_t lines;
  std::function<bool(int)> fits;  // the oracle, from the font's metrics
};

TEST(UiTextLayout, BestFitTakesTheLargestSizeAtWhichEveryLineFits) {
  LayoutFixture f;
  constexpr int kMin = 10;
  constexpr int kMax = 40;
  const float one_line_at_24 = f.lines_high(24, 1);
  const float four_letters_at_22 = f.word(22, 4);
  const float three_letters_at_20 = f.word(20, 3);
  const float two_lines_at_20 = f.lines_high(20, 2);
  // Each limit is the exact extent of the text at a chosen size, such as the height of one line at
  // 24, so that size just fits. The other dimension is 5000 where a single limit is under test.
  const BestFitCase cases[] = {
      {"the height limits one line", "nnnn", true, {5000, one_line_at_24}, 1,
       [&](int s) { return f.lines_high(s, 1) <= one_line_at_24; }},
      {"the width limits an unwrapped word", "nnnn", false, {four_letters_at_22, 5000}, 1,
       [&](int s) { return f.word(s, 4) <= four_letters_at_22; }},
      // The space at the break does not count towards the line's width.
      {"two words wrap into two lines that fill the width", "nnn nnn", true, {three_letters_at_20, two_lines_at_20}, 2,
       [&](int s) { return f.word(s, 3) <= three_letters_at_20 && f.lines_high(s, 2) <= two_lines_at_20; }},
      {"nothing fits: the minimum", "nnnnnnnn", false, {20, 5000}, 1, [](int) { return false; }},
  };
  for (const BestFitCase& c : cases) {
    SCOPED_TRACE(c.name);
    int expected = kMin;
    // Searches downwards so that the first hit is the largest size that fits. The size is not
    // written into the table because a slightly larger one can fit too when its rounded metrics
    // are the same. With no hit the minimum stands.
    for (int s = kMax; s >= kMin; --s) {
      if (c.fits(s)) {
        expected = s;
        break;
      }
    }
    UiTextSettings settings;
    settings.best_fit = true;
    settings.best_fit_min = kMin;
    settings.best_fit_max = kMax;
    settings.wrap = c.wrap;
    const UiTextLayout laid = f.lay_out(c.text, settings, {0, 0, c.size.x, c.size.y});
    EXPECT_EQ(laid.font_size, expected);
    EXPECT_EQ(laid.line_count, c.lines);
  }
}

TEST(UiTextLayout, TheScaleFactorRasterizesLargerButKeepsCanvasUnits) {
  LayoutFixture f;
  UiTextSettings settings = sized(20);
  const Rect rect{0, 0, 400, 100};
  const UiTextLayout plain = f.lay_out("nnnn", settings, rect);
  settings.scale_factor = 2.0f;
  const UiTextLayout doubled = f.lay_out("nnnn", settings, rect);
  EXPECT_EQ(doubled.font_size, 20);
  // The layout's width is in raster pixels, four advances at 20 * 2 = 40, while the glyph quads
  // and the reported font size stay in canvas units.
  EXPECT_FLOAT_EQ(doubled.layout.width, f.word(40, 4));
  // The two ink widths agree within a small margin, as glyphs rasterized at 40 and at 20 pixels
  // round differently.
  EXPECT_NEAR(ink(doubled).width, ink(plain).width, 2.0f);
}

}  // namespace
}  // namespace engine::ui
