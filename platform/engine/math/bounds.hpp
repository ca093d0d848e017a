#pragma once

#include <optional>

#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

// Axis-aligned box: center and half-size. All tests include the faces.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  static constexpr Bounds from_center_size(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
  static constexpr Bounds from_min_max(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr Vector3 size() const { return extents * 2.0f; }

  bool contains(Vector3 point) const;
  bool intersects(const Bounds& other) const;
  // The point of the box nearest to point (point itself when inside).
  Vector3 closest_point(Vector3 point) const { return Vector3::min(Vector3::max(point, min()), max()); }
  // Distance along the ray to where it enters the box; 0 when the origin is
  // inside; nothing when the ray misses.
  std::optional<float> intersect_ray(const Ray& ray) const;

  // Grow to include a point or another box.
  void encapsulate(Vector3 point) { *this = from_min_max(Vector3::min(min(), point), Vector3::max(max(), point)); }
  void encapsulate(const Bounds& other) {
    encapsulate(other.min());
    encapsulate(other.max());
  }
  // Grow the size by amount on every axis (the extents by half of it).
  void expand(float amount) { expand(Vector3::one() * amount); }
  void expand(Vector3 amount) { extents += amount * 0.5f; }

  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
