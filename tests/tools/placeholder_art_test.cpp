/*
 * Tests the generator that turns JSON descriptions into placeholder sprites and tones. The first
 * tests parse descriptions and check the values read or the reason for a refusal; the next ones
 * draw on a canvas, paint labels and make tones directly, checking single pixels and samples. The
 * last tests write whole descriptions into a temporary generated root and load the results through
 * an engine configured with that root. Pixel positions are given from the top left with y down,
 * while the images store row 0 at the bottom, so alpha_at flips the row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/sprite_asset.hpp"
#include "placeholder_art/canvas.hpp"
#include "placeholder_art/description.hpp"
#include "placeholder_art/placeholder_art.hpp"
#include "placeholder_art/tone.hpp"
#include "support/temp_folder.hpp"

namespace placeholder_art {
namespace {

// Returns null when the font file can't be read.
std::shared_ptr<engine::FontAsset> shipped_font() {
  auto bytes = engine::fs::read_bytes(std::string(GAME_ASSET_ROOT) + "/Fonts/DejaVuSans.ttf");
  return bytes ? std::make_shared<engine::FontAsset>(std::move(*bytes)) : nullptr;
}

// Alpha at (x, y) in the description's top-left, y-down coordinates.
int alpha_at(const engine::CpuImage& image, int x, int y) { return image.pixel(x, image.height - 1 - y).a; }

// The box [left, top, right, bottom) holding every pixel with any alpha; all -1 when there is none.
std::array<int, 4> ink_box(const engine::CpuImage& image) {
  // -1 marks a box that has met no ink yet. Right and bottom are exclusive: a single inked pixel
  // at (3, 2) gives {3, 2, 4, 3}, so right minus left is the width in pixels.
  std::array<int, 4> box{-1, -1, -1, -1};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (alpha_at(image, x, y) == 0) continue;
      if (box[0] < 0) box = {x, y, x + 1, y + 1};
      box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
    }
  }
  return box;
}

// Paints a description into the generated root `root`.
void paint_into(const std::string& root, std::string_view json, const LabelPainter& labels) {
  // A failed ASSERT returns from this helper only; the calling test carries on and fails again at
  // its own checks.
  std::string error;
  const auto description = parse_description(json, &error);
  ASSERT_TRUE(description) << error;
  ASSERT_TRUE(write_description(*description, root, labels));
}

// The shipped assets with a generated root of our own.
engine::EngineConfig with_generated_root(const std::string& generated) {
  engine::EngineConfig config;
  config.asset_root = GAME_ASSET_ROOT;
  config.generated_asset_root = generated;
  return config;
}

TEST(PlaceholderArtDescription, ReadsSpritesShapesAndTones) {
  std::string error;
  const auto description = parse_description(R"({"format": 1,
    "sprites": [{"path": "Sprites/Shell/Book/торт", "size": [220, 110], "shapes": [
      {"rounded_rect": [0, 0, 220, 110], "radius": 30, "color": "#FF8000"},
      {"circle": [110, 55], "radius": 40, "color": "#FFFFFF80"},
      {"label": "Торт", "at": [110, 55], "font_size": 32, "max_width": 200, "color": "white"}]}],
    "tones": [{"path": "Sounds/loop", "seconds": 2, "frequencies": [440, 660], "volume": 0.5, "loop": true}]})",
                                             &error);
  ASSERT_TRUE(description) << error;
  ASSERT_EQ(description->sprites.size(), 1u);
  const SpriteDescription& sprite = description->sprites[0];
  EXPECT_EQ(sprite.path, "Sprites/Shell/Book/торт");
  EXPECT_EQ(sprite.width, 220);
  EXPECT_EQ(sprite.height, 110);
  ASSERT_EQ(sprite.shapes.size(), 3u);
  const auto& rect = std::get<RoundedRect>(sprite.shapes[0].form);
  EXPECT_EQ(rect.width, 220.0f);
  EXPECT_EQ(rect.radius, 30.0f);
  // Colour bytes become fractions of 255: the 80 in "#FF8000" is hexadecimal for 128, hence
  // 128/255. The last two digits of "#FFFFFF80" give the alpha below in the same way.
  EXPECT_NEAR(sprite.shapes[0].ink.color.g, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(std::get<Circle>(sprite.shapes[1].form).radius, 40.0f);
  EXPECT_NEAR(sprite.shapes[1].ink.color.a, 128.0f / 255.0f, 1e-6);
  const auto& label = std::get<Label>(sprite.shapes[2].form);
  EXPECT_EQ(label.text, "Торт");
  EXPECT_EQ(label.font_size, 32);
  EXPECT_EQ(label.max_width, 200.0f);
  ASSERT_EQ(description->tones.size(), 1u);
  EXPECT_EQ(description->tones[0].frequencies, (std::vector<double>{440, 660}));
  EXPECT_TRUE(description->tones[0].loop);
  // "loop" may be left out and then reads as false. This call also shows that a null error pointer
  // is accepted.
  EXPECT_FALSE(parse_description(R"({"format": 1, "tones": [
    {"path": "a", "seconds": 1, "frequencies": [440], "volume": 1}]})", nullptr)->tones[0].loop);
}

TEST(PlaceholderArtDescription, ReadsEllipsesInksAndImportSettings) {
  std::string error;
  // The three shapes cover hard ink alone, a cut-out alone, and both flags together. A cut-out
  // needs no colour. The second sprite leaves out its shapes, pivot and pixels per unit.
  const auto description = parse_description(R"({"format": 1,
    "sprites": [{"path": "Sprites/Draw/brush", "size": [64, 32], "pivot": [0, 0], "pixels_per_unit": 64,
                 "shapes": [{"ellipse": [32, 16], "radii": [30, 12], "color": "red", "hard": true},
                            {"circle": [32, 16], "radius": 4, "cut": true},
                            {"label": "x", "at": [32, 16], "font_size": 9, "cut": true, "hard": true}]},
                {"path": "Sprites/plain", "size": [4, 4]}]})",
                                             &error);
  ASSERT_TRUE(description) << error;
  const SpriteDescription& brush = description->sprites[0];
  EXPECT_EQ(brush.pivot, (engine::Vector2{0, 0}));
  EXPECT_EQ(brush.pixels_per_unit, 64.0f);
  const auto& ellipse = std::get<Ellipse>(brush.shapes[0].form);
  EXPECT_EQ(ellipse.radius_x, 30.0f);
  EXPECT_EQ(ellipse.radius_y, 12.0f);
  EXPECT_TRUE(brush.shapes[0].ink.hard);
  EXPECT_FALSE(brush.shapes[0].ink.cut);
  EXPECT_TRUE(brush.shapes[1].ink.cut);
  EXPECT_FALSE(brush.shapes[1].ink.hard);
  EXPECT_TRUE(brush.shapes[2].ink.cut && brush.shapes[2].ink.hard);
  // Settings that the description leaves out stay empty instead of taking a default value, so
  // later steps can tell "not given" from a given value such as the pivot (0, 0).
  EXPECT_FALSE(description->sprites[1].pivot);
  EXPECT_FALSE(description->sprites[1].pixels_per_unit);
}

TEST(PlaceholderArtDescription, RefusesBadInputNamingTheEntryAndTheReason) {
  const auto sprite = [](std::string_view body) {
    // In a fmt string {{ and }} stand for single braces and the inner {} takes the body, so each
    // case below only spells out the one entry it is about.
    return fmt::format(R"({{"format": 1, "sprites": [{}]}})", body);
  };
  const auto tone = [](std::string_view body) { return fmt::format(R"({{"format": 1, "tones": [{}]}})", body); };
  struct Case {
    std::string json;
    const char* reason;
  };
  // Each case breaks one rule. The expected fragment usually starts with the path of the offending
  // entry, such as sprites[0].shapes[0].radius, so a match shows that the right entry was blamed
  // and not merely that parsing failed.
  const Case cases[] = {
      {"{", "not JSON"},
      {R"({"sprites": []})", "'format' is missing"},
      {R"({"format": 2})", "description.format: expected 1"},
      {R"({"format": 1, "sprite": []})", "unknown member 'sprite'"},
      {R"({"format": 1, "sprites": {}})", "description.sprites: expected an array"},
      {sprite(R"({"size": [1, 1]})"), "sprites[0]: 'path' is missing"},
      {sprite(R"({"path": "../up", "size": [1, 1]})"), "sprites[0].path: expected a relative path"},
      {sprite(R"({"path": "a//b", "size": [1, 1]})"), "sprites[0].path: expected a relative path"},
      {sprite(R"({"path": "a", "size": [0, 10]})"), "sprites[0].size[0]: expected a whole number"},
      {sprite(R"({"path": "a", "size": [10.5, 10]})"), "sprites[0].size[0]: expected a whole number"},
      {sprite(R"({"path": "a", "size": [10]})"), "sprites[0].size: expected [width, height]"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"color": "red"}]})"),
       "sprites[0].shapes[0]: expected exactly one of"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"circle": [0, 0], "label": "x", "color": "red"}]})"),
       "sprites[0].shapes[0]: expected exactly one of"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"circle": [0, 0], "color": "red"}]})"),
       "sprites[0].shapes[0]: 'radius' is missing"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"circle": [0, 0], "radius": 1, "color": "#12"}]})"),
       "sprites[0].shapes[0].color: '#12' is not"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"circle": [0, 0], "radius": 1}]})"),
       "sprites[0].shapes[0]: 'color' is missing"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"rounded_rect": [0, 0, 0, 5], "color": "red"}]})"),
       "sprites[0].shapes[0].rounded_rect: expected a positive width and height"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"rounded_rect": [0, 0, 5, 5], "radius": -1, "color": "red"}]})"),
       "sprites[0].shapes[0].radius: expected a number from 0"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"label": "", "at": [0, 0], "font_size": 9, "color": "red"}]})"),
       "sprites[0].shapes[0].label: expected a non-empty string"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"label": "x", "at": [0, 0], "font_size": 0, "color": "red"}]})"),
       "sprites[0].shapes[0].font_size: expected a whole number"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"label": "x", "at": [0, 0], "font_size": 9, "colour": "red"}]})"),
       "sprites[0].shapes[0]: unknown member 'colour'"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"ellipse": [0, 0], "radii": [3, 0], "color": "red"}]})"),
       "sprites[0].shapes[0].radii: expected two radii above 0"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"ellipse": [0, 0], "radius": 3, "color": "red"}]})"),
       "sprites[0].shapes[0]: unknown member 'radius'"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"ellipse": [0, 0], "circle": [0, 0], "radii": [1, 1]}]})"),
       "sprites[0].shapes[0]: expected exactly one of"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"circle": [0, 0], "radius": 1, "cut": true, "color": "red"}]})"),
       "sprites[0].shapes[0].color: a cut-out takes no colour"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"circle": [0, 0], "radius": 1, "hard": 1, "color": "red"}]})"),
       "sprites[0].shapes[0].hard: expected true or false"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [{"circle": [0, 0], "radius": 1, "hole": true, "color": "red"}]})"),
       "sprites[0].shapes[0].hole: only a cut-out makes a hole"},
      {sprite(R"({"path": "a", "size": [1, 1], "shapes": [], "holes": {"path": "b"}})"), "sprites[0].holes: 'color' is missing"},
      {sprite(R"({"path": "a", "size": [1, 1], "pivot": [0.5]})"), "sprites[0].pivot: expected an array of 2 numbers"},
      {sprite(R"({"path": "a", "size": [1, 1], "pixels_per_unit": 0})"), "sprites[0].pixels_per_unit: expected a number above 0"},
      {sprite(R"({"path": "a", "size": [1, 1], "pixels_per_unit": "100"})"), "sprites[0].pixels_per_unit: expected a number"},
      {tone(R"({"path": "a", "seconds": 0, "frequencies": [440], "volume": 1})"), "tones[0].seconds: expected a length above 0"},
      {tone(R"({"path": "a", "seconds": 1, "frequencies": [], "volume": 1})"), "tones[0].frequencies: expected a non-empty array"},
      {tone(R"({"path": "a", "seconds": 1, "frequencies": [5], "volume": 1})"), "tones[0].frequencies[0]: expected a number from 20"},
      {tone(R"({"path": "a", "seconds": 1, "frequencies": [440], "volume": 1.5})"), "tones[0].volume: expected a number from 0 to 1"},
      {tone(R"({"path": "a", "seconds": 1, "frequencies": [440], "volume": 1, "loop": 1})"), "tones[0].loop: expected true or false"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The error string is fresh for each case, so a message left by an earlier case can't satisfy
    // the search below.
    EXPECT_FALSE(parse_description(c.json, &error)) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << "\n  gave: " << error;
  }
}

TEST(PlaceholderArtCanvas, ShapesHaveSolidInsidesSmoothEdgesAndTransparentOutsides) {
  Canvas canvas(100, 60);
  canvas.fill(RoundedRect{0, 0, 100, 60, 20}, Ink{engine::Color{1, 0, 0, 1}});
  const engine::CpuImage& rect = canvas.image();
  // The corner's arc has its centre at (20, 20) and radius 20. The middle of pixel (0, 0) lies
  // about 27.6 away from that centre, well outside.
  EXPECT_EQ(alpha_at(rect, 0, 0), 0) << "a rounded corner is cut away";
  EXPECT_EQ(alpha_at(rect, 99, 59), 0);
  EXPECT_EQ(alpha_at(rect, 50, 0), 255) << "the straight edge is filled to the border";
  EXPECT_EQ(alpha_at(rect, 0, 30), 255);
  EXPECT_EQ(rect.pixel(50, 30), (engine::Color32{255, 0, 0, 255}));
  // On the corner's arc the pixels are partly covered.
  const int arc = alpha_at(rect, 5, 6);
  // The middle of pixel (5, 6) is (5.5, 6.5), about 19.8 from the arc's centre (20, 20). With
  // radius 20 the outline runs through the pixel, so it is neither empty nor full.
  EXPECT_GT(arc, 0);
  EXPECT_LT(arc, 255);

  Canvas round(41, 41);
  // The circle is as wide as the 41-pixel canvas, and its centre 20.5 is the middle of pixel 20.
  // Pixel (20, 0) has its middle 20 units above that, half a pixel inside the outline, and so must
  // be fully opaque.
  round.fill(Circle{20.5f, 20.5f, 20.5f}, Ink{engine::Color{0, 0, 1, 1}});
  EXPECT_EQ(round.image().pixel(20, 20), (engine::Color32{0, 0, 255, 255}));
  EXPECT_EQ(alpha_at(round.image(), 0, 0), 0);
  EXPECT_EQ(alpha_at(round.image(), 40, 40), 0);
  EXPECT_EQ(alpha_at(round.image(), 20, 0), 255);

  // Half-transparent white over opaque blue: opaque, halfway to white.
  round.fill(Circle{20.5f, 20.5f, 5}, Ink{engine::Color{1, 1, 1, 0.5f}});
  const engine::Color32 mixed = round.image().pixel(20, 20);
  EXPECT_EQ(mixed.a, 255);
  // Red goes from 0 halfway to 255, which is 127.5; the tolerance of 1 accepts either rounding.
  // Blue is 255 in both colours and must not change.
  EXPECT_NEAR(mixed.r, 128, 1);
  EXPECT_EQ(mixed.b, 255);
}

TEST(PlaceholderArtCanvas, EllipsesSpanTheirRadiiAndHardInkAndCutOutsChangeWholePixels) {
  // A wide ellipse: smooth edges, out to its two radii.
  Canvas wide(80, 40);
  wide.fill(Ellipse{40, 20, 40, 20}, Ink{engine::Color{0, 1, 0, 1}});
  EXPECT_EQ(wide.image().pixel(40, 20), (engine::Color32{0, 255, 0, 255}));
  EXPECT_EQ(alpha_at(wide.image(), 1, 20), 255) << "the far ends of the long axis";
  EXPECT_EQ(alpha_at(wide.image(), 40, 1), 255);
  EXPECT_EQ(alpha_at(wide.image(), 0, 0), 0);
  // A point is inside when (dx/40)² + (dy/20)² is below 1. The middle of pixel (10, 5) gives about
  // 1.07, which is clear of the outline although the pixel lies within the ellipse's bounding box.
  EXPECT_EQ(alpha_at(wide.image(), 10, 5), 0) << "outside the outline, inside its box";
  // One pixel further in, the sum is about 1.03: the middle is still outside, but less than half a
  // pixel from the outline, so the pixel is partly covered.
  const int edge = alpha_at(wide.image(), 11, 5);
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
  EXPECT_EQ(ink_box(wide.image()), (std::array<int, 4>{0, 0, 80, 40}));

  // Hard ink: every pixel fully painted or untouched, by whether its centre is inside.
  Canvas hard(80, 40);
  hard.fill(Ellipse{40, 20, 40, 20}, Ink{engine::Color{0, 1, 0, 1}, true});
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 80; ++x) {
      const int smooth = alpha_at(wide.image(), x, y);
      const int alpha = alpha_at(hard.image(), x, y);
      ASSERT_TRUE(alpha == 0 || alpha == 255) << x << "," << y << ": " << alpha;
      // Smooth and hard ink can be compared only where the smooth edge is fully in or fully out. A
      // partly covered pixel may go either way with hard ink, depending on its middle.
      if (smooth == 0 || smooth == 255) {
        EXPECT_EQ(alpha != 0, smooth == 255) << x << "," << y;
      }
    }
  }

  // Cut-outs take alpha away whatever is below and leave the rest: a hole, a
  // smooth rim and a hard-edged notch.
  Canvas cut(40, 40);
  cut.fill(RoundedRect{0, 0, 40, 40, 0}, Ink{engine::Color{1, 0, 0, 1}});
  // The two flags of Ink are hard and cut, in that order. The colour is left empty because a
  // cut-out only lowers alpha.
  cut.fill(Circle{20, 20, 8}, Ink{{}, false, true});
  cut.fill(RoundedRect{0.3f, 0.3f, 6, 6, 0}, Ink{{}, true, true});
  EXPECT_EQ(alpha_at(cut.image(), 20, 20), 0);
  EXPECT_EQ(cut.image().pixel(20, 20).r, 255) << "only the alpha goes";
  // The middle of pixel (14, 14) is about 7.8 from the hole's centre. With radius 8 the soft edge
  // crosses it, so some alpha stays.
  const int rim = alpha_at(cut.image(), 14, 14);
  EXPECT_GT(rim, 0);
  EXPECT_LT(rim, 255);
  EXPECT_EQ(alpha_at(cut.image(), 35, 35), 255);
  // The notch runs from 0.3 to 6.3. Pixel 0 has its middle at 0.5, inside, and is cleared whole;
  // pixel 6 has its middle at 6.5, outside, and keeps its full alpha although the notch covers
  // part of it.
  EXPECT_EQ(alpha_at(cut.image(), 0, 3), 0) << "a centre just inside the hard edge";
  EXPECT_EQ(alpha_at(cut.image(), 6, 3), 255) << "a centre just outside it";
}

TEST(PlaceholderArtLabel, LabelsHaveInkCentredOnTheirPointAndShrinkToFit) {
  const LabelPainter labels(shipped_font());
  struct Case {
    const char* text;
    float max_width;
  };
  // A max_width of 0 sets no limit. The third text is given 150 pixels and has to fit into them,
  // while still being centred like the others.
  for (const Case c : {Case{"Little Kitchen", 0}, Case{"блинчики", 0}, Case{"CookingScene", 150}}) {
    SCOPED_TRACE(c.text);
    const SpriteDescription sprite{"a", 400, 100, {Shape{Label{c.text, 200, 50, 40, c.max_width}, Ink{engine::Color::white()}}}};
    const auto image = render_sprite(sprite, labels);
    ASSERT_TRUE(image);
    const auto box = ink_box(*image);
    ASSERT_GE(box[0], 0) << "no ink";
    // The box's right and bottom edges are exclusive, so half the sum of two opposite edges is the
    // true middle of the ink. The vertical tolerance is wider than the horizontal one.
    EXPECT_NEAR((box[0] + box[2]) / 2.0, 200.0, 4.0);
    EXPECT_NEAR((box[1] + box[3]) / 2.0, 50.0, 8.0);
    // A lower bound as well, so that a label shrunk to a few pixels can't pass the width limit
    // below.
    EXPECT_GT(box[2] - box[0], 60);
    if (c.max_width > 0) {
      EXPECT_LE(box[2] - box[0], c.max_width);
    }
  }
  // Cyrillic letters are the font's own glyphs, not its missing-glyph box.
  const auto drawn = [&](const char* text) {
    return render_sprite({"a", 200, 60, {Shape{Label{text, 100, 30, 40, 0}, Ink{engine::Color::white()}}}}, labels);
  };
  // U+0378 is an unassigned code point, which a font normally draws as its missing-glyph box. Four
  // of them match the four letters of the word, so the pictures don't differ merely by the number
  // of characters.
  EXPECT_NE(drawn("яйцо"), drawn("\u0378\u0378\u0378\u0378"));
}

// A seamless loop: played back to back, the step from the last frame to the
// first is no bigger than any step inside the clip.
TEST(PlaceholderArtTone, LoopsJoinTheirEndToTheirStartAndOneShotsEndSilent) {
  // Some of these frequencies don't fit the length: 261.63 Hz makes 1046.52 cycles in 4 seconds
  // and would break off in mid-wave if played as given. The checks below therefore need a loop
  // that closes despite such input.
  const ToneDescription loop{"Sounds/Loop 14 song", 4.0, {261.63, 263, 329.63, 392, 523.25}, 0.3f, true};
  const auto clip = make_tone(loop);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Loop 14 song");
  EXPECT_EQ(clip->samples(), 4 * kToneRate);
  clip->preload();
  const auto& samples = clip->pcm()->samples;
  int largest_step = 0;
  // The largest jump between neighbouring samples inside the clip is the yardstick for the jump
  // across the seam.
  for (std::size_t i = 1; i < samples.size(); ++i) largest_step = std::max(largest_step, std::abs(samples[i] - samples[i - 1]));
  // A silent clip would pass the seam check with nothing but zeros, so there must be some
  // movement.
  EXPECT_GT(largest_step, 0);
  EXPECT_LE(std::abs(samples.front() - samples.back()), largest_step);
  EXPECT_LE(std::abs(samples.front()), 1) << "the frame after the last is the first again";
  // A volume of 0.3 allows a peak of about 9830; at least 6553 is wanted, so the tone must be
  // clearly audible without having to reach its limit.
  EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.2 * 32767);

  const ToneDescription blip{"ikonka", 0.15, {880, 1320}, 0.6f, false};
  const auto short_clip = make_tone(blip);
  ASSERT_TRUE(short_clip);
  // The length may be off by one frame, since 0.15 seconds need not be a whole number of frames.
  EXPECT_NEAR(short_clip->length(), 0.15, 1.0 / kToneRate);
  short_clip->preload();
  const auto& blip_samples = short_clip->pcm()->samples;
  // A one-shot starts and ends at exactly zero; a jump to or from silence would be heard as a
  // click.
  EXPECT_EQ(blip_samples.front(), 0);
  EXPECT_EQ(blip_samples.back(), 0);
  EXPECT_GT(*std::max_element(blip_samples.begin(), blip_samples.end()), 0.2 * 32767);
}

// The committed descriptions, generated into a folder of our own, are found
// by the engine's resources as if they were in the asset folder.
TEST(PlaceholderArtResources, GeneratedSpritesAndSoundsLoadThroughTheGeneratedRoot) {
  test_support::TempFolder generated;
  const LabelPainter labels(shipped_font());
  const std::filesystem::path descriptions = std::filesystem::path(GAME_ASSET_ROOT) / "Placeholders";
  // The descriptions are painted one after another into the same root, so their outputs add up to
  // one asset tree. The trace names the description file when one of them fails.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(descriptions)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    paint_into(generated.path(), *engine::fs::read_text(entry.path().string()), labels);
  }
  engine::EngineConfig config = with_generated_root(generated.path());
  engine::Engine engine(config);
  // Resources are loaded by the path in the description, without the Resources folder or a file
  // extension.
  const auto sprite = engine.resources().load<engine::SpriteAsset>("Sprites/Shell/Book/торт");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name(), "торт");
  EXPECT_EQ(sprite->data().image->width, 512);
  EXPECT_EQ(sprite->data().pixels_per_unit, 100.0f);
  EXPECT_TRUE(engine.resources().load<engine::SpriteAsset>("Sprites/Shell/Dishes/CookingScene"));
  const auto song = engine.resources().load<engine::AudioClip>("Sounds/NonLanguage/Loop 14 song");
  ASSERT_TRUE(song);
  EXPECT_NEAR(song->length(), 4.0, 1e-3);

  // The counter-check: with no generated root the same sprite isn't found, so the load above can't
  // have come from the shipped asset folder.
  config.generated_asset_root.clear();
  engine::Engine without(config);
  EXPECT_FALSE(without.resources().load<engine::SpriteAsset>("Sprites/Shell/Book/торт"));
}

// A sprite's pivot and pixels per unit travel in its import sidecar; a sprite
// that names neither gets none, even where an earlier run wrote one.
TEST(PlaceholderArtResources, PivotAndPixelsPerUnitReachTheEngineThroughTheSidecar) {
  test_support::TempFolder generated;
  const LabelPainter labels(shipped_font());
  // The sidecar's name is the picture's file name with ".import.json" added, next to the picture
  // under Resources.
  const std::string sidecar = generated / "Resources/Sprites/brush.png.import.json";
  paint_into(generated.path(), R"({"format": 1, "sprites": [
      {"path": "Sprites/brush", "size": [40, 20], "pivot": [0, 0], "pixels_per_unit": 20}]})",
             labels);
  ASSERT_TRUE(engine::fs::file_exists(sidecar));
  {
    // The engine lives only in this block, so it is gone before the sprite is painted again below.
    engine::Engine engine(with_generated_root(generated.path()));
    const auto brush = engine.resources().load<engine::SpriteAsset>("Sprites/brush");
    ASSERT_TRUE(brush);
    EXPECT_EQ(brush->data().pivot, (engine::Vector2{0, 0}));
    EXPECT_EQ(brush->data().pixels_per_unit, 20.0f);
  }
  // Painting the same path again without the two settings has to delete the old sidecar. If it
  // stayed, the new picture would be imported with the earlier pivot and scale.
  paint_into(generated.path(), R"({"format": 1, "sprites": [{"path": "Sprites/brush", "size": [40, 20]}]})", labels);
  EXPECT_FALSE(engine::fs::file_exists(sidecar));
}

// A sprite with holes writes a second picture beside it, opaque exactly on
// the pixels that its hole cut-outs left clear: not where a plain cut-out
// cleared them, not on a hole's soft rim, not where a later shape painted
// again; the two pictures share size and import settings.
TEST(PlaceholderArtResources, AHolesPictureIsOpaqueExactlyWhereTheHoleCutOutsLeftTheSpriteClear) {
  test_support::TempFolder generated;
  const LabelPainter labels(shipped_font());
  // Shapes are applied in the order listed. The plate gets three holes: hard at x 12, soft at x
  // 30, hard at x 48. A rectangle then repaints x 44 to 48 of the third one, and a plain cut-out
  // clears a notch at the top, x 28 to 32.
  paint_into(generated.path(), R"({"format": 1, "sprites": [
      {"path": "Sprites/cob", "size": [60, 40], "pivot": [0.5, 0.5], "pixels_per_unit": 50,
       "holes": {"path": "Sprites/grains", "color": "#FFCC00"},
       "shapes": [{"rounded_rect": [0, 0, 60, 40], "color": "#F0E0A0"},
                  {"ellipse": [12, 20], "radii": [6, 5], "cut": true, "hard": true, "hole": true},
                  {"circle": [30, 20], "radius": 6, "cut": true, "hole": true},
                  {"ellipse": [48, 20], "radii": [6, 5], "cut": true, "hard": true, "hole": true},
                  {"rounded_rect": [44, 14, 4, 12], "color": "#F0E0A0"},
                  {"rounded_rect": [28, 0, 4, 6], "cut": true, "hard": true}]}]})",
             labels);
  engine::Engine engine(with_generated_root(generated.path()));
  const auto cob = engine.resources().load<engine::SpriteAsset>("Sprites/cob");
  const auto grains = engine.resources().load<engine::SpriteAsset>("Sprites/grains");
  ASSERT_TRUE(cob && grains);
  EXPECT_EQ(grains->data().pivot, cob->data().pivot);
  EXPECT_EQ(grains->data().pixels_per_unit, 50.0f);
  const engine::CpuImage& picture = *cob->data().image;
  const engine::CpuImage& holes = *grains->data().image;
  ASSERT_EQ(holes.width, 60);
  ASSERT_EQ(holes.height, 40);
  int opaque = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      const int alpha = alpha_at(holes, x, y);
      // The holes picture has no partial alpha: a pixel either belongs to a hole or doesn't.
      ASSERT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
      if (alpha == 0) continue;
      ++opaque;
      // An opaque pixel here must be fully clear in the sprite, so the two pictures never overlap.
      EXPECT_EQ(alpha_at(picture, x, y), 0) << x << "," << y;
      EXPECT_EQ(holes.pixel(x, holes.height - 1 - y), (engine::Color32{255, 204, 0, 255}));
    }
  }
  // The checks in the loop only run on opaque pixels, so an empty holes picture would pass them
  // all without this one.
  EXPECT_GT(opaque, 0);
  EXPECT_EQ(alpha_at(holes, 12, 20), 255) << "a hard hole";
  EXPECT_EQ(alpha_at(holes, 30, 20), 255) << "the inside of a soft hole";
  // The middle of pixel (24, 20) is about 5.5 from the circle's centre. With radius 6 the soft
  // edge crosses the pixel, so the sprite isn't fully clear there and the pixel doesn't count as
  // hole.
  EXPECT_EQ(alpha_at(holes, 24, 20), 0) << "a soft hole's rim keeps some alpha";
  EXPECT_EQ(alpha_at(holes, 45, 20), 0) << "painted again after the cut";
  // Still inside the third hole but to the right of the repainted strip, which ends at x 48.
  EXPECT_EQ(alpha_at(holes, 50, 20), 255);
  // The notch is as clear in the sprite as a hole is; only the missing "hole" flag keeps it out of
  // the second picture.
  EXPECT_EQ(alpha_at(picture, 29, 2), 0);
  EXPECT_EQ(alpha_at(holes, 29, 2), 0) << "a plain cut-out is no hole";
}

}  // namespace
}  // namespace placeholder_art
