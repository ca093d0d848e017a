#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/color.hpp"

// A colour of four bytes (red, green, blue, alpha).
struct Colour32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  engine::Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
  bool operator==(const Colour32&) const = default;
};

// The pancake table's topping bottles, in the order they are tested.
struct ToppingBottle {
  const char* bottle;
  const char* key;
  Colour32 colour;
  const char* line;
};

inline constexpr std::array<ToppingBottle, 6> kToppingBottles = {{
    {"сгущеное молоко", "smoloko", {255, 239, 213, 255}, "qz-31"},
    {"кленовый сироп", "klen", {255, 140, 0, 255}, "qz-29"},
    {"мед", "med", {255, 215, 0, 255}, "qz-30"},
    {"ваниль", "vanil", {255, 248, 220, 255}, "qz-28"},
    {"ягодный сироп", "malina", {255, 0, 255, 255}, "qz-32"},
    {"шоколадный сироп", "shoco", {210, 105, 30, 255}, "qz-27"},
}};

// The bottle of that object name, or null.
inline const ToppingBottle* FindToppingBottle(std::string_view name) {
  for (const auto& bottle : kToppingBottles) {
    if (name == bottle.bottle) return &bottle;
  }
  return nullptr;
}
