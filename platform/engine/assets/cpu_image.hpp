#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color32.hpp"

namespace engine {

// An image in CPU memory: RGBA8, 4 bytes per pixel, rows packed without
// padding. Row 0 is the BOTTOM row, so (x, y) grows right and up like texture
// coordinates; decoders flip files (stored top row first) on load.
struct CpuImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // A width x height image with every pixel set to `fill` (by default
  // transparent black); negative sizes give an empty image.
  static CpuImage filled(int width, int height, Color32 fill = {0, 0, 0, 0});

  bool contains(int x, int y) const noexcept;
  // Pixel access; throws IndexOutOfRangeError outside the image.
  Color32 pixel(int x, int y) const;
  void set_pixel(int x, int y, Color32 color);

  friend bool operator==(const CpuImage&, const CpuImage&) = default;

 private:
  std::size_t offset_of(int x, int y) const;
};

// The same pixels with the row order reversed (bottom-up <-> top-down).
std::vector<std::uint8_t> flip_rows(const std::uint8_t* rgba, int width, int height);

}  // namespace engine
