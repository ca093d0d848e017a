#include "engine/assets/png_codec.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include <zlib.h>

#include <gtest/gtest.h>

#include "engine/core/errors.hpp"
#include "platform/engine/assets/fixture_file.hpp"

namespace engine {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kClearGrey{128, 128, 128, 0};

TEST(CpuImage, PixelsAreAddressedFromTheBottomLeftAndCheckBounds) {
  CpuImage image = CpuImage::filled(2, 3, kWhite);
  ASSERT_EQ(image.rgba.size(), 2u * 3u * 4u);
  image.set_pixel(1, 0, kRed);
  EXPECT_EQ(image.pixel(1, 0), kRed);
  EXPECT_EQ(image.pixel(0, 0), kWhite);
  // (1, 0) is the second pixel of the first stored row.
  EXPECT_EQ(image.rgba[4], 255);
  EXPECT_EQ(image.rgba[5], 0);
  EXPECT_THROW(image.pixel(2, 0), IndexOutOfRangeError);
  EXPECT_THROW(image.set_pixel(0, -1, kRed), IndexOutOfRangeError);
  EXPECT_TRUE(CpuImage::filled(-1, 3).rgba.empty());
}

TEST(PngCodec, DecodingPutsTheFilesBottomRowAtRowZero) {
  const auto bytes = testing_support::read_asset_fixture("orientation_2x3.png");
  ASSERT_FALSE(bytes.empty());
  std::string error;
  const auto image = decode_png(bytes, &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 3);
  EXPECT_EQ(image->pixel(0, 0), kBlack);
  EXPECT_EQ(image->pixel(1, 0), kClearGrey);
  EXPECT_EQ(image->pixel(0, 1), kBlue);
  EXPECT_EQ(image->pixel(1, 1), kWhite);
  EXPECT_EQ(image->pixel(0, 2), kRed);
  EXPECT_EQ(image->pixel(1, 2), kGreen);
}

TEST(PngCodec, EncodeThenDecodeGivesTheSameImageAndFileOrder) {
  CpuImage image = CpuImage::filled(2, 3);
  image.set_pixel(0, 0, kBlack);
  image.set_pixel(1, 0, kClearGrey);
  image.set_pixel(0, 1, kBlue);
  image.set_pixel(1, 1, kWhite);
  image.set_pixel(0, 2, kRed);
  image.set_pixel(1, 2, kGreen);

  const auto encoded = encode_png(image);
  const auto decoded = decode_png(encoded);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, image);
  // Stored top row first, exactly like the hand-made fixture.
  EXPECT_EQ(decoded, decode_png(testing_support::read_asset_fixture("orientation_2x3.png")));
}

TEST(PngCodec, EncodingAnEmptyOrInconsistentImageGivesNoBytes) {
  EXPECT_TRUE(encode_png(CpuImage{}).empty());
  CpuImage short_pixels = CpuImage::filled(2, 2);
  short_pixels.rgba.pop_back();
  EXPECT_TRUE(encode_png(short_pixels).empty());
}

TEST(PngCodec, JpgKeepsRowOrderAndColoursWithinItsLossAndDropsAlpha) {
  // Bottom half blue, top half red, half transparent: blocks of 8 keep JPG's loss inside each half.
  CpuImage image = CpuImage::filled(16, 16, {0, 0, 255, 128});
  for (int y = 8; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) image.set_pixel(x, y, {255, 0, 0, 128});
  }
  const auto decoded = decode_png(encode_jpg(image, 95));
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->width, 16);
  ASSERT_EQ(decoded->height, 16);
  auto near = [](Color32 got, Color32 want) {
    return std::abs(got.r - want.r) <= 8 && std::abs(got.g - want.g) <= 8 && std::abs(got.b - want.b) <= 8 &&
           got.a == want.a;
  };
  EXPECT_TRUE(near(decoded->pixel(4, 2), {0, 0, 255, 255}));
  EXPECT_TRUE(near(decoded->pixel(12, 13), {255, 0, 0, 255}));
  EXPECT_TRUE(encode_jpg(CpuImage{}).empty());
}

TEST(PngCodec, CorruptDataGivesNothingAndAReason) {
  const auto valid = testing_support::read_asset_fixture("orientation_2x3.png");
  ASSERT_FALSE(valid.empty());
  // 12 bytes of IEND, 4 of the IDAT checksum, then the compressed pixels.
  const std::vector<std::uint8_t> cut_in_pixels(valid.begin(), valid.end() - 24);

  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"garbage", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"signature only", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 8)},
      {"cut in the header", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 20)},
      {"cut in the pixel data", cut_in_pixels},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(decode_png(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

// The header's size is checked before any pixel memory is taken: a file of a
// few bytes cannot ask for gigabytes.
TEST(PngCodec, AHeaderClaimingMoreThanTheSizeLimitIsRefusedBeforeDecoding) {
  struct Case {
    std::uint32_t width, height;
    bool too_large;
  };
  const Case cases[] = {{kMaxImageSide + 1, 1, true}, {1, kMaxImageSide + 1, true}, {4097, 4096, true},
                        {100000, 100000, true}, {kMaxImageSide, 2048, false}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    std::vector<std::uint8_t> bytes = encode_png(CpuImage::filled(1, 1, kRed));
    // IHDR's width and height, big-endian, right after the signature and the chunk's length and type.
    for (int i = 0; i < 4; ++i) {
      bytes[16 + i] = static_cast<std::uint8_t>(c.width >> (24 - 8 * i));
      bytes[20 + i] = static_cast<std::uint8_t>(c.height >> (24 - 8 * i));
    }
    std::string error;
    decode_png(bytes, &error);
    EXPECT_EQ(error.find("too large") != std::string::npos, c.too_large) << error;
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Big-endian bytes of a 16- or 32-bit value.
void AppendBe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A PNG signature and header chunk claiming the size; no pixel data follows.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  AppendBe(out, 13, 4);
  out.insert(out.end(), {'I', 'H', 'D', 'R'});
  AppendBe(out, width, 4);
  AppendBe(out, height, 4);
  out.insert(out.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // RGBA8, then a CRC nobody checks here
  return out;
}

// A JPG start and baseline frame header claiming the size, three components.
std::vector<std::uint8_t> JpgHeader(std::uint16_t width, std::uint16_t height) {
  std::vector<std::uint8_t> out{0xFF, 0xD8, 0xFF, 0xC0};
  AppendBe(out, 17, 2);
  out.push_back(8);
  AppendBe(out, height, 2);
  AppendBe(out, width, 2);
  out.insert(out.end(), {3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1});
  return out;
}

// A PNG of `width` x `height` 8-bit grey pixels whose one IDAT chunk holds
// `inflated` zero bytes (zero is the "none" filter and black pixels).
std::vector<std::uint8_t> grey_png(std::uint32_t width, std::uint32_t height, bool interlaced, std::size_t inflated) {
  std::vector<std::uint8_t> png{137, 80, 78, 71, 13, 10, 26, 10};
  const auto put_u32 = [](std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
  };
  const auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
    put_u32(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put_u32(png, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
  };
  std::vector<std::uint8_t> header;
  put_u32(header, width);
  put_u32(header, height);
  header.insert(header.end(), {8, 0, 0, 0, static_cast<std::uint8_t>(interlaced ? 1 : 0)});
  chunk("IHDR", header);
  const std::vector<std::uint8_t> raw(inflated, 0);
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packed_size);
  EXPECT_EQ(compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9), Z_OK);
  packed.resize(packed_size);
  chunk("IDAT", packed);
  chunk("IEND", {});
  return png;
}

TEST(PngCodec, ImageDataInflatingPastTheHeadersSizeIsRefusedWithoutInflatingItAll) {
  struct Case {
    const char* name;
    bool interlaced;
    std::size_t inflated;
    bool decodes;
  };
  // 3 x 3 grey: 3 rows of 1 + 3 bytes; interlaced, 15 bytes over five non-empty passes.
  const std::vector<Case> cases{
      {"exact rows", false, 12, true},
      {"exact passes", true, 15, true},
      {"an 8 MiB bomb", false, std::size_t{8} << 20, false},
      {"an interlaced bomb", true, std::size_t{8} << 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> png = grey_png(3, 3, c.interlaced, c.inflated);
    std::string reason;
    const auto image = decode_png(png, &reason);
    EXPECT_EQ(image.has_value(), c.decodes) << reason;
    if (c.decodes) {
      EXPECT_EQ(image->pixel(2, 2), (Color32{0, 0, 0, 255}));
    } else {
      EXPECT_EQ(reason, "PNG image data inflates past its 3 x 3 pixels");
    }
  }
}

TEST(PngCodec, OtherFormatsTheDecoderKnowsAreRefused) {
  // A PPM header with a zero size, which the underlying decoder would hand back as an empty image.
  std::vector<std::uint8_t> ppm{'P', '6', ' ', '0', ' ', '0', ' ', '2', '5', '5', '\n'};
  ppm.resize(64, 0);
  std::string reason;
  EXPECT_FALSE(decode_png(ppm, &reason));
  EXPECT_EQ(reason, "not a PNG or JPG image");
  EXPECT_FALSE(read_image_size(ppm));
}

TEST(PngCodec, AChunkLongerThanTheDataIsRefusedBeforeTheDecoderAllocatesItsLength) {
  std::vector<std::uint8_t> png = grey_png(3, 3, false, 12);
  // The IDAT length field follows the signature and the 25 bytes of IHDR.
  constexpr std::size_t kIdatLength = 8 + 25;
  png[kIdatLength] = 0x7F;
  png[kIdatLength + 1] = png[kIdatLength + 2] = png[kIdatLength + 3] = 0xFF;
  std::string reason;
  EXPECT_FALSE(decode_png(png, &reason));
  EXPECT_EQ(reason, "PNG chunk of 2147483647 bytes runs past the end of the data");
  // Cut right after that length and type, with not even its CRC left.
  png.resize(kIdatLength + 8);
  EXPECT_FALSE(decode_png(png, &reason));
  EXPECT_EQ(reason, "PNG chunk of 2147483647 bytes runs past the end of the data");
}

TEST(ReadImageSize, PngAndJpgHeadersGiveTheirClaimedSizeWithoutDecoding) {
  EXPECT_EQ(read_image_size(PngHeader(9000, 9000)), (ImageSize{9000, 9000}));
  EXPECT_EQ(read_image_size(JpgHeader(9000, 9000)), (ImageSize{9000, 9000}));
  const CpuImage image = CpuImage::filled(3, 2, kRed);
  EXPECT_EQ(read_image_size(encode_png(image)), (ImageSize{3, 2}));
  EXPECT_EQ(read_image_size(encode_jpg(image)), (ImageSize{3, 2}));
  const std::vector<std::uint8_t> text{'G', 'I', 'F', '8', '9', 'a'};
  EXPECT_EQ(read_image_size(text), std::nullopt);
  EXPECT_EQ(read_image_size({}), std::nullopt);
  std::vector<std::uint8_t> cut = PngHeader(10, 10);
  cut.resize(14);
  EXPECT_EQ(read_image_size(cut), std::nullopt);
}

}  // namespace
}  // namespace engine
