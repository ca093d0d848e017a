/*
 * Holds a colour as four floats and does its arithmetic by converting to Vector4 and back. Alpha
 * is treated like the other three components throughout, so sums and scaling change opacity as
 * well.
 */
#pragma once

#include "engine/math/vector4.hpp"

namespace engine {

// Linear RGBA colour, components nominally in [0, 1] (not clamped).
// Arithmetic and equality are those of Vector4 over (r, g, b, a).
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  // A default-constructed colour is therefore opaque black, equal to black() and not to clear().
  float a = 1.0f;

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // A warm yellow (255, 235, 4), not pure (1, 1, 0).
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }

  // The order r, g, b, a to x, y, z, w must match to_vector, since every operator makes the round
  // trip through both.
  static constexpr Color from_vector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
  constexpr Vector4 to_vector() const { return {r, g, b, a}; }

  // t is clamped to [0, 1].
  static constexpr Color lerp(Color from, Color to, float t) {
    // From black to white at t = 0.25 this gives (0.25, 0.25, 0.25, 1).
    return from_vector(Vector4::lerp(from.to_vector(), to.to_vector(), t));
  }

  // Nothing is clamped: red() + green() is (1, 1, 0, 2), alpha included.
  friend constexpr Color operator+(Color p, Color q) { return from_vector(p.to_vector() + q.to_vector()); }
  friend constexpr Color operator-(Color p, Color q) { return from_vector(p.to_vector() - q.to_vector()); }
  // Tints component by component: gray() * gray() is (0.25, 0.25, 0.25, 1).
  friend constexpr Color operator*(Color p, Color q) {
    return from_vector(Vector4::scale(p.to_vector(), q.to_vector()));
  }
  // Scales alpha too: white() * 0.5f is (0.5, 0.5, 0.5, 0.5), not an opaque gray.
  friend constexpr Color operator*(Color p, float s) { return from_vector(p.to_vector() * s); }
  friend constexpr Color operator*(float s, Color p) { return p * s; }
  friend constexpr Color operator/(Color p, float s) { return from_vector(p.to_vector() / s); }
  friend constexpr bool operator==(Color p, Color q) { return p.to_vector() == q.to_vector(); }
};

}  // namespace engine
