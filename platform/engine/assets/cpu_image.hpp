#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One RGBA8 pixel.
struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// An image in CPU memory: RGBA8, 4 bytes per pixel, rows packed without
// padding. Row 0 is the BOTTOM row, so (x, y) grows right and up like texture
// coordinates; decoders flip files (stored top row first) on load.
struct CpuImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // A width x height image with every pixel set to `fill`; negative sizes
  // give an empty image.
  static CpuImage filled(int width, int height, Rgba8 fill = {});

  bool contains(int x, int y) const noexcept;
  // Pixel access; throws IndexOutOfRangeError outside the image.
  Rgba8 pixel(int x, int y) const;
  void set_pixel(int x, int y, Rgba8 color);

  friend bool operator==(const CpuImage&, const CpuImage&) = default;

 private:
  std::size_t offset_of(int x, int y) const;
};

// The same pixels with the row order reversed (bottom-up <-> top-down).
std::vector<std::uint8_t> flip_rows(const std::uint8_t* rgba, int width, int height);

}  // namespace engine
