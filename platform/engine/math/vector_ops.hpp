#pragma once

#include <cmath>

#include "engine/math/mathf.hpp"

namespace engine {

// Operations shared by Vector2, Vector3 and Vector4, written once over the
// component-wise building blocks each vector provides: V::map(v, f),
// V::zip(a, b, f) and v.sum().
template <class V>
class VectorOps {
 public:
  // Two vectors are equal when the squared length of their difference is
  // below this value.
  static constexpr float kEqualityTolerance = 9.99999944e-11f;
  // Vectors shorter than this normalize to zero.
  static constexpr float kNormalizeEpsilon = 1e-5f;

  constexpr float sqr_magnitude() const { return dot(self(), self()); }
  float magnitude() const { return std::sqrt(sqr_magnitude()); }
  V normalized() const {
    const float length = magnitude();
    return length > kNormalizeEpsilon ? self() / length : V{};
  }

  static constexpr float dot(V a, V b) { return scale(a, b).sum(); }
  static float distance(V a, V b) { return (a - b).magnitude(); }
  static constexpr V scale(V a, V b) {
    return V::zip(a, b, [](float p, float q) { return p * q; });
  }
  static constexpr V min(V a, V b) {
    return V::zip(a, b, [](float p, float q) { return p < q ? p : q; });
  }
  static constexpr V max(V a, V b) {
    return V::zip(a, b, [](float p, float q) { return p > q ? p : q; });
  }
  static constexpr V lerp_unclamped(V a, V b, float t) { return a + (b - a) * t; }
  static constexpr V lerp(V a, V b, float t) { return lerp_unclamped(a, b, mathf::clamp01(t)); }

  // Steps current toward target by at most max_delta, never overshooting.
  static V move_towards(V current, V target, float max_delta) {
    const V delta = target - current;
    const float length = delta.magnitude();
    if (length <= max_delta || length == 0.0f) return target;
    return current + delta / length * max_delta;
  }
  static V clamp_magnitude(V v, float max_length) {
    const float sqr = v.sqr_magnitude();
    return sqr > max_length * max_length ? v * (max_length / std::sqrt(sqr)) : v;
  }
  // The part of v along on_normal (any length); zero for a zero on_normal.
  static V project(V v, V on_normal) {
    const float sqr = on_normal.sqr_magnitude();
    return sqr < mathf::kEpsilon ? V{} : on_normal * (dot(v, on_normal) / sqr);
  }
  // Mirrors direction off the plane with the given unit normal.
  static constexpr V reflect(V direction, V normal) { return direction - normal * (2.0f * dot(direction, normal)); }
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
  static float angle(V from, V to) {
    const float denominator = std::sqrt(from.sqr_magnitude() * to.sqr_magnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(mathf::clamp(dot(from, to) / denominator, -1.0f, 1.0f)) * mathf::kRad2Deg;
  }

  friend constexpr V operator+(V a, V b) {
    return V::zip(a, b, [](float p, float q) { return p + q; });
  }
  friend constexpr V operator-(V a, V b) {
    return V::zip(a, b, [](float p, float q) { return p - q; });
  }
  friend constexpr V operator-(V v) {
    return V::map(v, [](float p) { return -p; });
  }
  friend constexpr V operator*(V v, float s) {
    return V::map(v, [s](float p) { return p * s; });
  }
  friend constexpr V operator*(float s, V v) { return v * s; }
  friend constexpr V operator/(V v, float s) {
    return V::map(v, [s](float p) { return p / s; });
  }
  friend constexpr V& operator+=(V& a, V b) { return a = a + b; }
  friend constexpr V& operator-=(V& a, V b) { return a = a - b; }
  friend constexpr V& operator*=(V& v, float s) { return v = v * s; }
  friend constexpr V& operator/=(V& v, float s) { return v = v / s; }
  friend constexpr bool operator==(V a, V b) { return (a - b).sqr_magnitude() < kEqualityTolerance; }

 private:
  constexpr const V& self() const { return static_cast<const V&>(*this); }
};

}  // namespace engine
