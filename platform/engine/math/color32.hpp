#pragma once

#include <cstdint>

#include "engine/math/color.hpp"

namespace engine {

// 8-bit-per-channel RGBA colour.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  // Each channel clamped to [0, 1], scaled by 255 and rounded to nearest.
  static Color32 from_color(Color color);
  constexpr Color to_color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace engine
