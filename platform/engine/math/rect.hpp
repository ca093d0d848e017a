#pragma once

#include "engine/math/vector2.hpp"

namespace engine {

// Axis-aligned 2D rectangle: position of the minimum corner plus size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static constexpr Rect from_min_max(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 size() const { return {width, height}; }

  // Half-open: the min edges are inside, the max edges are not.
  constexpr bool contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  // Shared area of positive size; rectangles that only touch do not overlap.
  constexpr bool overlaps(const Rect& other) const {
    return other.max().x > x && other.x < max().x && other.max().y > y && other.y < max().y;
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
