#pragma once

#include <array>
#include <cmath>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace engine::tw {

// Up to four float components: a float, a vector or a colour, as a tween
// reads and writes them.
struct TweenValue {
  std::array<float, 4> v{};

  TweenValue() = default;
  TweenValue(float x) : v{x, 0, 0, 0} {}                            // NOLINT(google-explicit-constructor)
  TweenValue(Vector2 p) : v{p.x, p.y, 0, 0} {}                      // NOLINT(google-explicit-constructor)
  TweenValue(Vector3 p) : v{p.x, p.y, p.z, 0} {}                    // NOLINT(google-explicit-constructor)
  TweenValue(Color c) : v{c.r, c.g, c.b, c.a} {}                    // NOLINT(google-explicit-constructor)

  float x() const { return v[0]; }
  Vector2 vector2() const { return {v[0], v[1]}; }
  Vector3 vector3() const { return {v[0], v[1], v[2]}; }
  Color color() const { return {v[0], v[1], v[2], v[3]}; }
  bool operator==(const TweenValue&) const = default;
};

inline TweenValue lerp_unclamped(const TweenValue& a, const TweenValue& b, float t) {
  TweenValue out;
  for (std::size_t i = 0; i < out.v.size(); ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
  return out;
}

inline TweenValue rounded(TweenValue value) {
  for (float& c : value.v) c = std::round(c);
  return value;
}

// Euclidean distance over the first `components` components.
inline float distance(const TweenValue& a, const TweenValue& b, int components) {
  float sum = 0;
  for (int i = 0; i < components; ++i) {
    const float d = b.v[static_cast<std::size_t>(i)] - a.v[static_cast<std::size_t>(i)];
    sum += d * d;
  }
  return std::sqrt(sum);
}

}  // namespace engine::tw
