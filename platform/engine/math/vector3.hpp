/*
 * Holds a 3D vector with its axis constants and cross product, the base for the ray, plane,
 * quaternion and matrix code. Like Vector2 it supplies map, zip and sum to VectorOps, and a
 * Vector2 can be passed wherever a Vector3 is expected.
 */
#pragma once

#include "engine/math/vector2.hpp"
#include "engine/math/vector_ops.hpp"

namespace engine {

struct Vector3 : VectorOps<Vector3> {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_value, float y_value, float z_value = 0.0f) : x(x_value), y(y_value), z(z_value) {}
  // A Vector2 widens with z = 0; narrowing drops z and must be explicit.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
  explicit constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // Perpendicular to both inputs, and swapping them flips the sign: right x up gives (0, 0, 1),
  // which is forward. Parallel inputs give zero, the case Quaternion::look_rotation() has to test
  // for.
  static constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }

  // Component-wise building blocks of VectorOps.
  template <class F>
  static constexpr Vector3 map(Vector3 v, F f) {
    return {f(v.x), f(v.y), f(v.z)};
  }
  template <class F>
  static constexpr Vector3 zip(Vector3 a, Vector3 b, F f) {
    // f receives a's component first, so the order counts for operations such as subtraction.
    return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z)};
  }
  constexpr float sum() const { return x + y + z; }
};

}  // namespace engine
