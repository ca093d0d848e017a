/*
 * Holds a 4D vector, used as matrix columns and as homogeneous points in Matrix4x4. It follows the
 * pattern of the smaller vectors, giving VectorOps its map, zip and sum, and accepts both of them
 * implicitly.
 */
#pragma once

#include "engine/math/vector3.hpp"
#include "engine/math/vector_ops.hpp"

namespace engine {

struct Vector4 : VectorOps<Vector4> {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  // With w left at 0 a matrix product ignores the translation column; Matrix4x4::multiply_point()
  // passes 1 to include it.
  constexpr Vector4(float x_value, float y_value, float z_value = 0.0f, float w_value = 0.0f)
      : x(x_value), y(y_value), z(z_value), w(w_value) {}
  // Smaller vectors widen with zeros; narrowing drops components and must be explicit.
  constexpr Vector4(Vector3 v, float w_value = 0.0f)  // NOLINT(google-explicit-constructor)
      : x(v.x), y(v.y), z(v.z), w(w_value) {}
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
  // Drops w without dividing by it, so a projected point needs its divide done separately.
  explicit constexpr operator Vector3() const { return {x, y, z}; }
  explicit constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Component-wise building blocks of VectorOps.
  template <class F>
  static constexpr Vector4 map(Vector4 v, F f) {
    return {f(v.x), f(v.y), f(v.z), f(v.w)};
  }
  template <class F>
  static constexpr Vector4 zip(Vector4 a, Vector4 b, F f) {
    return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w)};
  }
  // Includes w, so a sum over products of components spans all four.
  constexpr float sum() const { return x + y + z + w; }
};

}  // namespace engine
