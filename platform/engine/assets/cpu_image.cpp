/*
 * Creates RGBA images in memory, gives bounds-checked access to their pixels and reverses row
 * order. Reads and writes share one offset calculation, so both follow the same layout and the
 * same range check.
 */
#include "engine/assets/cpu_image.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/errors.hpp"

namespace engine {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

}  // namespace

CpuImage CpuImage::filled(int width, int height, Color32 fill) {
  CpuImage image;
  // A zero size on either side also gives the empty image, with both dimensions left at 0.
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  // Widened before multiplying so that large dimensions do not overflow int.
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel);
  for (std::size_t i = 0; i < image.rgba.size(); i += kBytesPerPixel) {
    image.rgba[i] = fill.r;
    image.rgba[i + 1] = fill.g;
    image.rgba[i + 2] = fill.b;
    image.rgba[i + 3] = fill.a;
  }
  return image;
}

bool CpuImage::contains(int x, int y) const noexcept {
  return x >= 0 && y >= 0 && x < width && y < height;
}

std::size_t CpuImage::offset_of(int x, int y) const {
  if (!contains(x, y)) {
    throw IndexOutOfRangeError(fmt::format("pixel ({}, {}) is outside the {}x{} image", x, y, width, height));
  }
  // In an image 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. The check covers
  // width and height only, so rgba must hold width * height * 4 bytes.
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
         kBytesPerPixel;
}

Color32 CpuImage::pixel(int x, int y) const {
  const std::size_t at = offset_of(x, y);
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void CpuImage::set_pixel(int x, int y, Color32 color) {
  const std::size_t at = offset_of(x, y);
  rgba[at] = color.r;
  rgba[at + 1] = color.g;
  rgba[at + 2] = color.b;
  rgba[at + 3] = color.a;
}

// The source must hold width * height * 4 bytes and neither dimension may be negative, since both
// are cast to unsigned sizes.
std::vector<std::uint8_t> flip_rows(const std::uint8_t* rgba, int width, int height) {
  const std::size_t row_bytes = static_cast<std::size_t>(width) * kBytesPerPixel;
  const std::size_t rows = static_cast<std::size_t>(height);
  std::vector<std::uint8_t> flipped(row_bytes * rows);
  for (std::size_t row = 0; row < rows; ++row) {
    // With 3 rows, output row 0 copies source row 2, row 1 stays in place and row 2 copies source
    // row 0.
    const std::uint8_t* source = rgba + (rows - 1 - row) * row_bytes;
    std::copy(source, source + row_bytes, flipped.begin() + static_cast<std::ptrdiff_t>(row * row_bytes));
  }
  return flipped;
}

}  // namespace engine
