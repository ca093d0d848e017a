/*
 * Holds a 2D vector with its constants and the operations special to two dimensions. The type
 * passes itself to its base VectorOps and supplies map, zip and sum for it to build on.
 */
#pragma once

#include "engine/math/vector_ops.hpp"

namespace engine {

struct Vector2 : VectorOps<Vector2> {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  // Needed for {x, y}: without constructors, aggregate initialisation would take the base class as
  // the first element.
  constexpr Vector2(float x_value, float y_value) : x(x_value), y(y_value) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // The vector turned 90 degrees counter-clockwise.
  static constexpr Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // Angle in degrees from `from` to `to`, positive counter-clockwise, [-180, 180].
  static float signed_angle(Vector2 from, Vector2 to) {
    // The cross term is positive for a counter-clockwise turn: (1, 0) to (0, 1) gives 1, the
    // reverse -1. sign() maps 0 to 1, so opposite vectors give +180.
    return angle(from, to) * mathf::sign(from.x * to.y - from.y * to.x);
  }

  // Component-wise building blocks of VectorOps.
  template <class F>
  static constexpr Vector2 map(Vector2 v, F f) {
    return {f(v.x), f(v.y)};
  }
  template <class F>
  static constexpr Vector2 zip(Vector2 a, Vector2 b, F f) {
    return {f(a.x, b.x), f(a.y, b.y)};
  }
  constexpr float sum() const { return x + y; }
};

}  // namespace engine
