/*
 * Turns PNG and JPG bytes into bottom-up RGBA images and back through stb. Decoding puts its
 * checks first: the byte count, the file signature, the size the header claims and the PNG hazard
 * scan all come before stb is asked for pixels. Both encoders share encode_top_down, which checks
 * the image, flips its rows and collects the writer's output through append_bytes. Rows are
 * flipped in both directions because stb's first row is the top one while CpuImage's is the bottom
 * one.
 */
#include "engine/assets/png_codec.hpp"

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>
#include <fmt/format.h>

#include "engine/assets/decode_error.hpp"
#include "engine/assets/png_decode_hazard.hpp"
#include "engine/io/file_system.hpp"

namespace engine {

namespace {

constexpr int kRgbaChannels = 4;

struct StbImageFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// stb may deliver the encoded file in several pieces, so each call adds to the vector behind
// `context` and must not replace what is there.
void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* begin = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), begin, begin + size);
}

// The decoder reads many more formats (PNM, BMP, TGA, PSD, HDR, GIF…); only
// PNG and JPG are images here, told by their first bytes.
bool is_png_or_jpg(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const bool png = bytes.size() >= sizeof(kPngSignature) &&
                   std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
  const bool jpg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
  return png || jpg;
}

}  // namespace

std::optional<CpuImage> decode_png(std::span<const std::uint8_t> bytes, std::string* error) {
  // stb takes the length as an int, so this test has to come before the cast to `size` below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    report_decode_error(error, fmt::format("PNG data too large ({} bytes)", bytes.size()));
    return std::nullopt;
  }
  if (!is_png_or_jpg(bytes)) {
    report_decode_error(error, "not a PNG or JPG image");
    return std::nullopt;
  }
  int width = 0;
  int height = 0;
  int channels_in_file = 0;
  const int size = static_cast<int>(bytes.size());
  // A header stb cannot read skips the limits and is left for the load below to report. The side
  // test alone is not enough: 8192 x 2048 is exactly 16777216 pixels and passes, while 8192 x 4096
  // keeps to the side limit but is refused for its pixel count.
  if (stbi_info_from_memory(bytes.data(), size, &width, &height, &channels_in_file) != 0 &&
      (width > kMaxImageSide || height > kMaxImageSide ||
       std::int64_t{width} * std::int64_t{height} > kMaxImagePixels)) {
    report_decode_error(error, fmt::format("image too large ({} x {} pixels)", width, height));
    return std::nullopt;
  }
  if (const std::optional<std::string> hazard = png_decode_hazard(bytes)) {
    report_decode_error(error, *hazard);
    return std::nullopt;
  }
  // Asking for four channels makes stb expand grey and RGB files, so the buffer holds width x
  // height x 4 bytes whatever channels_in_file says.
  std::unique_ptr<stbi_uc, StbImageFree> pixels(stbi_load_from_memory(
      bytes.data(), size, &width, &height, &channels_in_file, kRgbaChannels));
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    report_decode_error(error, fmt::format("cannot decode PNG: {}", reason != nullptr ? reason : "unknown error"));
    return std::nullopt;
  }
  CpuImage image;
  image.width = width;
  image.height = height;
  image.rgba = flip_rows(pixels.get(), width, height);
  return image;
}

namespace {

// Hands the image top row first to an stb writer; no bytes when the image is
// empty or inconsistent or the writer fails.
template <class Write>
std::vector<std::uint8_t> encode_top_down(const CpuImage& image, Write write) {
  std::vector<std::uint8_t> out;
  // Negative sides count as zero so that they cannot wrap to a huge size_t. A 3 x 2 image must
  // hold exactly 24 bytes, because the flip and the writers go by width and height, not by the
  // vector's size.
  const std::size_t expected_size =
      static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
      static_cast<std::size_t>(image.height > 0 ? image.height : 0) * kRgbaChannels;
  if (expected_size == 0 || image.rgba.size() != expected_size) return out;
  const std::vector<std::uint8_t> top_down = flip_rows(image.rgba.data(), image.width, image.height);
  // A writer that fails may already have delivered some bytes; dropping them keeps an empty result
  // as the sign of failure that write_png tests for.
  if (write(&out, top_down.data()) == 0) out.clear();
  return out;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const CpuImage& image) {
  return encode_top_down(image, [&](std::vector<std::uint8_t>* out, const std::uint8_t* pixels) {
    return stbi_write_png_to_func(append_bytes, out, image.width, image.height, kRgbaChannels, pixels,
                                  image.width * kRgbaChannels);
  });
}

bool write_png(const CpuImage& image, const std::string& path, std::string* error) {
  const auto bytes = encode_png(image);
  if (bytes.empty()) {
    if (error != nullptr) *error = "the image is empty";
    return false;
  }
  return fs::write_bytes(path, bytes, error);
}

std::vector<std::uint8_t> encode_jpg(const CpuImage& image, int quality) {
  return encode_top_down(image, [&](std::vector<std::uint8_t>* out, const std::uint8_t* pixels) {
    return stbi_write_jpg_to_func(append_bytes, out, image.width, image.height, kRgbaChannels, pixels, quality);
  });
}

// The limits of decode_png are not applied here, so a size that it would refuse can still be
// returned.
std::optional<ImageSize> read_image_size(std::span<const std::uint8_t> bytes) {
  if (!is_png_or_jpg(bytes) || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) == 0) {
    return std::nullopt;
  }
  return ImageSize{width, height};
}

}  // namespace engine
