#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/cpu_image.hpp"

namespace engine {

// The largest image decoded: 4096 x 4096 pixels (64 MB of RGBA), in any shape
// up to 8192 on a side. A header that claims more is refused before any pixel
// memory is taken.
inline constexpr int kMaxImageSide = 8192;
inline constexpr std::int64_t kMaxImagePixels = std::int64_t{4096} * 4096;

// Decodes a PNG (or JPG) file's bytes into RGBA8 with row 0 at the bottom. On failure
// gives nothing and, when `error` is given, stores the reason there. Never throws
// on bad input.
std::optional<CpuImage> decode_png(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// An image's size as its file header gives it.
struct ImageSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ImageSize&, const ImageSize&) = default;
};
// The width and height of PNG or JPG bytes read from the header only (no pixel
// is decoded), so that a caller can refuse a picture before decoding it;
// nothing for other or broken bytes.
std::optional<ImageSize> read_image_size(std::span<const std::uint8_t> bytes);

// Encodes an image (row 0 at the bottom) as a PNG file, top row first as PNG
// stores it. An empty or inconsistent image gives no bytes.
std::vector<std::uint8_t> encode_png(const CpuImage& image);
// Writes encode_png's bytes to a file; false, with the reason in `error`, when it cannot.
bool write_png(const CpuImage& image, const std::string& path, std::string* error = nullptr);

// Encodes an image as a baseline JPG file (alpha dropped) at a quality of
// 1..100. An empty or inconsistent image gives no bytes.
inline constexpr int kDefaultJpgQuality = 75;
std::vector<std::uint8_t> encode_jpg(const CpuImage& image, int quality = kDefaultJpgQuality);

}  // namespace engine
