/*
 * Stores a half-line and normalises the direction in both the constructor and the setter, so
 * distances along it, such as those from Plane::raycast(), are true lengths.
 */
#pragma once

#include "engine/math/vector3.hpp"

namespace engine {

// Half-line from an origin along a unit direction.
class Ray {
 public:
  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

  Vector3 origin() const { return origin_; }
  Vector3 direction() const { return direction_; }
  void set_origin(Vector3 origin) { origin_ = origin; }
  void set_direction(Vector3 direction) { direction_ = direction.normalized(); }

  // Negative distances give points behind the origin.
  Vector3 get_point(float distance) const { return origin_ + direction_ * distance; }

 private:
  Vector3 origin_;
  Vector3 direction_ = Vector3::forward();
};

}  // namespace engine
