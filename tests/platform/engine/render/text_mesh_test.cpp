/*
 * Checks text layout and drawing against the metrics of the font face itself, so the expected
 * numbers follow the font instead of being written out. The layout tests call the layout function
 * through the fixture and look at widths, glyph boxes and texture coordinates. The last test adds
 * a text component to the scene, steps the engine and compares the draw log and the screen pixels
 * with the component's own layout and bounds.
 */
#include <gtest/gtest.h>

#include "engine/render/text/font_library.hpp"
#include "engine/render/text/text_mesh.hpp"
#include "engine/resources/resources.hpp"
#include "platform/engine/render/render_fixture.hpp"

namespace engine::render::testing {
namespace {

// Faces, layouts and components share this size; metrics taken at another one would not match the
// laid-out widths.
constexpr int kSize = 32;

struct TextFixture : RenderFixture {
  FontLibrary& fonts = engine.module_state<FontLibrary>();

  // Gives the face behind the atlas that a null font selects at the shared size, so its advances
  // can be compared directly with layout widths.
  const FontFace& face(bool bold = false) {
    GlyphAtlas* atlas = fonts.atlas(nullptr, kSize, bold);
    EXPECT_NE(atlas, nullptr);
    return atlas->face();
  }
  // Overwrites the size in the given style, so callers set just the other options.
  TextLayout lay_out(std::string_view text, TextStyle style = {}) {
    style.font_size = kSize;
    return layout_text(fonts, text, style);
  }
  TextMesh& add_text(const std::string& name, std::string text) {
    auto& mesh = engine.create_object(name).add_component<TextMesh>();
    mesh.text = std::move(text);
    mesh.font_size = kSize;
    return mesh;
  }
};

TEST(Text, SpacesAdvanceByTheSpaceWidthAndBoldUsesTheBoldFace) {
  TextFixture f;
  const float space = static_cast<float>(f.face().advance(U' '));
  EXPECT_GT(space, 0.0f);
  EXPECT_FLOAT_EQ(f.lay_out(" 10").width - f.lay_out("10").width, space);
  EXPECT_FLOAT_EQ(f.lay_out("  10").width - f.lay_out("10").width, 2 * space);
  // Leading blanks keep the digits where they were, shifted by whole spaces.
  EXPECT_FLOAT_EQ(f.lay_out(" 10").glyphs.at(0).min.x - f.lay_out("10").glyphs.at(0).min.x, space);

  // The two faces must differ in the width of W, or the next check would also pass with the
  // regular face.
  EXPECT_NE(f.face(true).advance(U'W'), f.face().advance(U'W'));
  EXPECT_FLOAT_EQ(f.lay_out("<b>W</b>").width, static_cast<float>(f.face(true).advance(U'W')));
  TextStyle plain;
  plain.rich_text = false;
  // With rich text off the tag is three ordinary characters: three advances plus the kerning of
  // the two neighbouring pairs.
  EXPECT_FLOAT_EQ(f.lay_out("<b>", plain).width,
                  static_cast<float>(f.face().advance(U'<') + f.face().advance(U'b') + f.face().advance(U'>') +
                                     f.face().kerning(U'<', U'b') + f.face().kerning(U'b', U'>')));
}

TEST(Text, CyrillicRendersAndMissingGlyphsDrawTheBoxUnlessAFallbackHasThem) {
  TextFixture f;
  for (char32_t c : std::u32string(U"тортЖЁ")) EXPECT_TRUE(f.face().has_glyph(c));
  // Four letters must give four glyphs, although each letter takes two bytes in UTF-8.
  const TextLayout cyrillic = f.lay_out("торт");
  ASSERT_EQ(cyrillic.glyphs.size(), 4u);
  const auto& first = cyrillic.glyphs[0];
  EXPECT_GT(first.max.x - first.min.x, 0.0f);
  // The atlas texel under the glyph's centre carries coverage on white.
  const Texture& page = *first.texture;
  // Texture coordinates are fractions of the page, so the middle of the glyph's range times the
  // page size gives the texel to read.
  const Color32 texel = page.get_pixel32(static_cast<int>((first.uv_min.x + first.uv_max.x) / 2 * page.width()),
                                         static_cast<int>((first.uv_min.y + first.uv_max.y) / 2 * page.height()));
  EXPECT_EQ(texel.r, 255);
  EXPECT_GT(texel.a, 0);

  // Two code points the font lacks share its missing-glyph box.
  const TextLayout missing = f.lay_out("\xEE\x80\x80\xF4\x8F\xBF\xBD");  // U+E000 U+10FFFD
  ASSERT_EQ(missing.glyphs.size(), 2u);
  // Equal texture coordinates mean that both glyphs show the same picture in the atlas.
  EXPECT_EQ(missing.glyphs[0].uv_min, missing.glyphs[1].uv_min);
  EXPECT_GT(missing.glyphs[0].max.y - missing.glyphs[0].min.y, 0.0f);

  // U+1D5D4 is in the bold face only: with it as a fallback, the glyph comes from there.
  const char* bold_only = "\xF0\x9D\x97\x94";
  ASSERT_FALSE(f.face().has_glyph(U'\U0001D5D4'));
  // Laid out before the fallback is set, to have the box for comparison. After the next line the
  // same string finds a real glyph.
  const TextLayout boxed = f.lay_out(bold_only);
  f.fonts.set_fallback_fonts({f.engine.resources().builtin_font("Arial.ttf", true)});
  const TextLayout found = f.lay_out(bold_only);
  ASSERT_EQ(found.glyphs.size(), 1u);
  EXPECT_EQ(boxed.glyphs.at(0).uv_min, missing.glyphs[0].uv_min);
  // The fallback glyph lies on a page of another atlas, and its advance below is that of the bold
  // face.
  EXPECT_NE(found.glyphs[0].texture, boxed.glyphs[0].texture);
  EXPECT_FLOAT_EQ(found.width, static_cast<float>(f.fonts.atlas(nullptr, kSize, true)->face().advance(U'\U0001D5D4')));
}

// With y pointing up, the anchor is the origin and the block is moved around it. Take an ascent of
// 30, a descent of -8 and a line height of 40: the block is 78 high, and the first baseline is at
// -30 for the upper anchors, 39 - 30 = 9 for the middle ones and 40 + 8 = 48 for the lower ones.
TEST(Text, AnchorsPlaceTheBlockAndAlignmentPlacesEachLine) {
  TextFixture f;
  const float ascent = static_cast<float>(f.face().ascent());
  const float descent = static_cast<float>(f.face().descent());
  const float line = static_cast<float>(f.face().line_height());
  const float width = f.lay_out("Hx").width;
  const float height = line + ascent - descent;  // two lines
  // The gap between the pen position and the left edge of H. A glyph's box starts after this gap,
  // so it is added to the expected left edge of the block.
  const float bearing = f.lay_out("H").glyphs[0].min.x;
  struct Row {
    TextAnchor anchor;
    float left;      // of the block
    float baseline;  // of the first line
  };
  const std::vector<Row> rows{
      {TextAnchor::UpperLeft, 0, -ascent},
      {TextAnchor::UpperCenter, -width / 2, -ascent},
      {TextAnchor::UpperRight, -width, -ascent},
      {TextAnchor::MiddleLeft, 0, height / 2 - ascent},
      {TextAnchor::MiddleCenter, -width / 2, height / 2 - ascent},
      {TextAnchor::MiddleRight, -width, height / 2 - ascent},
      {TextAnchor::LowerLeft, 0, line - descent},
      {TextAnchor::LowerCenter, -width / 2, line - descent},
      {TextAnchor::LowerRight, -width, line - descent},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.anchor));
    TextStyle style;
    style.anchor = row.anchor;
    const TextLayout layout = f.lay_out("Hx\nH", style);
    EXPECT_FLOAT_EQ(layout.height, height);
    EXPECT_FLOAT_EQ(layout.glyphs[0].min.x, row.left + bearing);
    EXPECT_FLOAT_EQ(layout.glyphs[0].min.y, row.baseline);  // H sits on the baseline
    // Glyph 2 is the H of the second line, as the line break produces no glyph.
    EXPECT_FLOAT_EQ(layout.glyphs[2].min.y, row.baseline - line);
  }
  const float short_width = f.lay_out("H").width;
  // The second line is narrower than the block, so alignment moves it by none, half or the whole
  // of the difference. Both lines start with H, so its left gap cancels out in the subtraction.
  for (auto [alignment, shift] : {std::pair{TextAlignment::Left, 0.0f},
                                  std::pair{TextAlignment::Center, (width - short_width) / 2},
                                  std::pair{TextAlignment::Right, width - short_width}}) {
    TextStyle style;
    style.alignment = alignment;
    const TextLayout layout = f.lay_out("Hx\nH", style);
    EXPECT_FLOAT_EQ(layout.glyphs[2].min.x - layout.glyphs[0].min.x, shift);
  }
}

TEST(Text, TextMeshDrawsInWorldUnitsWithItsColourAndSortsAmongSprites) {
  TextFixture f;
  const auto sprite = RenderFixture::solid_sprite({255, 255, 255, 255}, 10);
  f.add_sprite("below", sprite).sorting_order = 100;
  f.add_sprite("above", sprite).sorting_order = 300;
  TextMesh& timer = f.add_text("timer", " 10");
  timer.color = Color32{0, 200, 0, 255}.to_color();
  timer.character_size = 0.5f;
  timer.anchor = TextAnchor::MiddleCenter;
  timer.sorting_order = 30;
  // The text has order 30, below both sprites, and is drawn first. Raised to 200 it falls between
  // 100 and 300, which shows that text and sprites are sorted in one list.
  f.engine.step();
  EXPECT_EQ(f.drawn(), (std::vector<std::string>{"timer", "below", "above"}));
  timer.sorting_order = 200;
  f.engine.step();
  EXPECT_EQ(f.drawn(), (std::vector<std::string>{"below", "timer", "above"}));
  EXPECT_EQ(f.backend->log().draws[1].kind, "text");
  // Four vertices for each of the two digits.
  EXPECT_EQ(f.backend->log().draws[1].vertex_count, 8);  // the blank draws nothing

  const TextLayout& layout = timer.layout();
  const Bounds box = timer.bounds();
  // A character size of 0.5 makes one layout unit 0.05 world units.
  EXPECT_NEAR(box.min().x, layout.glyphs[0].min.x * 0.05f, 1e-5f);
  EXPECT_NEAR(box.max().y, layout.glyphs[0].max.y * 0.05f, 1e-5f);
  EXPECT_LT(box.max().x, layout.width / 2 * 0.05f + 1e-5f);
  // Green pixels land inside the text's box on screen (9 pixels per unit).
  int green = 0;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 160; ++x) {
      const Color32 pixel = f.screen_pixel(x, y);
      if (pixel.g > 100 && pixel.r < 50) {
        ++green;
        // Turns the pixel's centre into world units, with column 80 as the middle of the 160 wide
        // screen: x = 89 gives 9.5 / 9, about 1.06. The slack of 0.12 is slightly more than one
        // pixel, 1 / 9.
        EXPECT_GE((x + 0.5f - 80) / 9, box.min().x - 0.12f);
        EXPECT_LE((x + 0.5f - 80) / 9, box.max().x + 0.12f);
      }
    }
  // Without this the loop would also pass on a screen with no green at all.
  EXPECT_GT(green, 0);
}

}  // namespace
}  // namespace engine::render::testing
