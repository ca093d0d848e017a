/*
 * Exercises textures from pixel access up to the upload to a backend. Writes change the texture's
 * own pixels first and widen a dirty rectangle; applying sends that rectangle to the bound
 * backend, whose log and shadow copy the tests read. The remaining tests cover image decoding,
 * readability and scaled copies, which are checked with texels small enough to work out by hand.
 */
#include "engine/render/texture.hpp"

#include <gtest/gtest.h>

#include "engine/assets/png_codec.hpp"
#include "engine/core/errors.hpp"
#include "engine/render/null_backend.hpp"

namespace engine {
namespace {

using render::IntRect;
using render::NullBackend;

TEST(Texture, PngRowsReadBackWithRowZeroAtTheBottom) {
  // Encoded from an image whose row 0 is the bottom: the file's top row is red/green.
  CpuImage image = CpuImage::filled(2, 2);
  image.set_pixel(0, 0, {0, 0, 255, 255});
  image.set_pixel(1, 0, {255, 255, 255, 255});
  image.set_pixel(0, 1, {255, 0, 0, 255});
  image.set_pixel(1, 1, {0, 255, 0, 255});
  auto texture = Texture::create(1, 1, "corners");
  // The texture starts as 1 x 1, so a size of 2 afterwards can come from nowhere but the image.
  ASSERT_TRUE(texture->load_image(encode_png(image)));
  EXPECT_EQ(texture->width(), 2);  // load_image takes the image's size
  EXPECT_EQ(texture->get_pixel32(0, 0), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(texture->get_pixel32(1, 0), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(texture->get_pixel32(0, 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(texture->get_pixel32(1, 1), (Color32{0, 255, 0, 255}));
  // Round trip through the texture's own encoder.
  auto again = Texture::create(1, 1);
  ASSERT_TRUE(again->load_image(texture->encode_png()));
  EXPECT_EQ(again->get_pixels32(), texture->get_pixels32());
}

// A failed load reports false and keeps the old size, so a caller can go on using the texture.
TEST(Texture, BadImageDataLeavesTheTextureUnchanged) {
  auto texture = Texture::create(3, 2);
  const std::vector<std::uint8_t> junk{1, 2, 3, 4};
  EXPECT_FALSE(texture->load_image(junk));
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
}

// Going through float and back must give the same byte, or repeated reads and writes would make
// colours drift.
TEST(Texture, EveryByteSurvivesTheFloatRoundTrip) {
  auto texture = Texture::create(1, 1);
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    texture->set_pixel32(0, 0, {byte, byte, byte, byte});
    texture->set_pixel(0, 0, texture->get_pixel(0, 0));
    ASSERT_EQ(texture->get_pixel32(0, 0), (Color32{byte, byte, byte, byte})) << value;
  }
  texture->set_pixel(0, 0, {-1.0f, 2.0f, 0.5f, 1.0f});  // clamps; 127.5 rounds half up
  EXPECT_EQ(texture->get_pixel32(0, 0), (Color32{0, 255, 128, 255}));
}

TEST(Texture, ReadsOutsideClampOrWrapAndWritesOutsideDoNothing) {
  auto texture = Texture::create(4, 4);
  texture->set_pixel32(3, 0, {9, 9, 9, 9});
  texture->set_pixel32(0, 0, {1, 1, 1, 1});
  // Clamping moves each coordinate to the nearest edge: (10, -5) reads (3, 0).
  EXPECT_EQ(texture->get_pixel32(10, -5), (Color32{9, 9, 9, 9}));
  texture->set_wrap(Texture::Wrap::Repeat);
  // Repeating wraps both ways: 4 becomes 0, and -1 becomes 3.
  EXPECT_EQ(texture->get_pixel32(4, 4), (Color32{1, 1, 1, 1}));
  EXPECT_EQ(texture->get_pixel32(-1, 0), (Color32{9, 9, 9, 9}));
  const auto before = texture->get_pixels32();
  // Repeat is still set here, so this shows that writes do not wrap as reads do: x = 4 must not
  // land on column 0.
  texture->set_pixel32(4, 0, {5, 5, 5, 5});
  texture->set_pixel32(0, -1, {5, 5, 5, 5});
  EXPECT_EQ(texture->get_pixels32(), before);
}

TEST(Texture, UnreadableTexturesRefusePixelAccess) {
  auto texture = Texture::from_cpu_image(CpuImage::filled(2, 2), "Locked", false);
  EXPECT_FALSE(texture->is_readable());
  // Caught by hand because the message is checked too, and it must name the texture.
  try {
    texture->get_pixel32(0, 0);
    FAIL() << "no error";
  } catch (const InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Texture 'Locked' is not readable");
  }
  EXPECT_THROW(texture->set_pixel32(0, 0, {}), InvalidOperationError);
  EXPECT_THROW(texture->pixel_bytes(), InvalidOperationError);
  EXPECT_THROW(texture->count_alpha_above(0), InvalidOperationError);
}

TEST(Texture, ApplyUploadsTheDirtyBoundingRectangleOnly) {
  // Records calls without rasterizing; uploads and the shadow copy are what these tests need.
  auto backend = std::make_shared<NullBackend>(NullBackend::Options{true, false});
  auto texture = Texture::create(16, 16, "paint");
  const render::TextureHandle handle = texture->bind(backend);
  ASSERT_EQ(backend->log().uploads.size(), 1u);  // whole at first use
  EXPECT_EQ(backend->log().uploads[0].rect, (IntRect{0, 0, 16, 16}));

  texture->set_pixel32(3, 4, {255, 0, 0, 255});
  texture->set_pixel32(10, 2, {0, 255, 0, 255});
  texture->apply();
  ASSERT_EQ(backend->log().uploads.size(), 2u);
  // The rectangle spans both writes: x from 3 to 10 is 8 wide, and y from 2 to 4 is 3 high. The
  // texels between them are sent as well, at 4 bytes each.
  EXPECT_EQ(backend->log().uploads[1].rect, (IntRect{3, 2, 8, 3}));
  EXPECT_EQ(backend->log().uploads[1].bytes, 8u * 3u * 4u);
  texture->apply();  // clean: nothing
  EXPECT_EQ(backend->log().uploads.size(), 2u);

  // A write after the apply is not shown until the next one.
  texture->set_pixel32(5, 5, {0, 0, 255, 255});
  // Still the initial value, while (10, 2) keeps what the earlier apply sent.
  EXPECT_EQ(backend->shadow(handle).pixel(5, 5), (Color32{0, 0, 0, 0}));
  EXPECT_EQ(backend->shadow(handle).pixel(10, 2), (Color32{0, 255, 0, 255}));
  texture->apply();
  EXPECT_EQ(backend->shadow(handle).pixel(5, 5), (Color32{0, 0, 255, 255}));
}

TEST(Texture, SpanWritesShowAfterMarkDirtyAndApply) {
  auto backend = std::make_shared<NullBackend>(NullBackend::Options{true, false});
  auto texture = Texture::create(8, 8);
  const render::TextureHandle handle = texture->bind(backend);
  std::span<std::uint8_t> bytes = texture->pixel_bytes();
  // Rows run from the bottom with 4 bytes per texel, so this is byte (2 * 8 + 1) * 4 + 3 = 71.
  bytes[(2 * 8 + 1) * 4 + 3] = 200;  // alpha of (1, 2)
  // Writing through the span bypasses the pixel setters, so the changed area has to be reported by
  // hand before the apply.
  texture->mark_dirty(1, 2, 1, 1);
  texture->mark_dirty(-4, -4, 2, 2);  // outside: ignored
  texture->apply();
  // The rectangle stays one texel in size, which shows that the mark outside did not widen it.
  EXPECT_EQ(backend->log().uploads.back().rect, (IntRect{1, 2, 1, 1}));
  EXPECT_EQ(backend->shadow(handle).pixel(1, 2).a, 200);
  EXPECT_EQ(texture->count_alpha_above(0), 1u);
  // The comparison is strict: an alpha of 200 does not count as above 200.
  EXPECT_EQ(texture->count_alpha_above(200), 0u);
}

// A 3 x 2 picture: red, green, blue along the bottom row, white, black and
// half-transparent grey along the top.
std::shared_ptr<Texture> ThreeByTwo() {
  auto texture = Texture::create(3, 2, "Source");
  // Listed row by row from the bottom, so the first three are row 0.
  const std::vector<Color32> texels{{255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255},
                                    {255, 255, 255, 255}, {0, 0, 0, 255},   {128, 128, 128, 128}};
  texture->set_pixels32(texels);
  return texture;
}

// A copy maps its first and last texels onto those of the source, so target x reads source x *
// (source width - 1) / (width - 1). The sizes mix enlarging with shrinking, and the corners must
// come through exact in each.
TEST(TextureScaledCopy, CornersLandOnCornersAndTheMiddleBlends) {
  auto source = ThreeByTwo();
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{5, 3}, {2, 7}, {9, 9}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    const auto copy = source->scaled_copy(width, height);
    ASSERT_EQ(copy->width(), width);
    ASSERT_EQ(copy->height(), height);
    EXPECT_TRUE(copy->is_readable());
    EXPECT_EQ(copy->get_pixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(copy->get_pixel32(width - 1, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(copy->get_pixel32(0, height - 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(copy->get_pixel32(width - 1, height - 1), (Color32{128, 128, 128, 128}));
  }
  // Halfway between red and green on the bottom row of a 5-wide copy.
  EXPECT_EQ(source->scaled_copy(5, 2)->get_pixel32(1, 0), (Color32{128, 128, 0, 255}));
  // Black and the grey half-transparent texel: the colour is weighted by alpha.
  EXPECT_EQ(source->scaled_copy(5, 2)->get_pixel32(3, 1), (Color32{43, 43, 43, 192}));
}

TEST(TextureScaledCopy, AnEqualSizeCopiesAndLeavesTheSourceAlone) {
  auto source = ThreeByTwo();
  const auto copy = source->scaled_copy(3, 2);
  EXPECT_NE(copy, source);
  EXPECT_EQ(copy->get_pixels32(), source->get_pixels32());
  // Writing to the copy must not reach the source, so an equal size may not hand back shared
  // pixels.
  copy->set_pixel32(0, 0, {1, 2, 3, 4});
  EXPECT_EQ(source->get_pixel32(0, 0), (Color32{255, 0, 0, 255}));
}

// With a single texel on one side the corner mapping would divide by zero, so these sizes need a
// rule of their own.
TEST(TextureScaledCopy, OneTexelInOrOut) {
  auto single = Texture::create(1, 1);
  single->set_pixel32(0, 0, {10, 20, 30, 40});
  for (Color32 texel : single->scaled_copy(4, 3)->get_pixels32()) EXPECT_EQ(texel, (Color32{10, 20, 30, 40}));
  // Down to one texel: the middle of the source (between the two columns of a 2 x 1).
  auto pair = Texture::create(2, 1);
  pair->set_pixels32(std::vector<Color32>{{0, 0, 0, 255}, {200, 100, 50, 255}});
  EXPECT_EQ(pair->scaled_copy(1, 1)->get_pixel32(0, 0), (Color32{100, 50, 25, 255}));
}

TEST(TextureScaledCopy, RefusesEmptySizesAndUnreadableSources) {
  auto source = ThreeByTwo();
  EXPECT_THROW(source->scaled_copy(0, 4), ArgumentError);
  EXPECT_THROW(source->scaled_copy(4, -1), ArgumentError);
  // Switched off after the size checks, so that those fail on the size and this one on
  // readability.
  source->set_readable(false);
  EXPECT_THROW(source->scaled_copy(4, 4), InvalidOperationError);
}

}  // namespace
}  // namespace engine
