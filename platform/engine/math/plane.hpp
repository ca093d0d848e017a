#pragma once

#include <optional>

#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

// The points p with dot(normal, p) + distance == 0; normal has unit length.
class Plane {
 public:
  Plane() = default;
  Plane(Vector3 normal, float distance) : normal_(normal.normalized()), distance_(distance) {}
  Plane(Vector3 normal, Vector3 point) : normal_(normal.normalized()), distance_(-Vector3::dot(normal_, point)) {}

  Vector3 normal() const { return normal_; }
  float distance() const { return distance_; }

  // Signed: positive on the side the normal points to.
  float get_distance_to_point(Vector3 point) const { return Vector3::dot(normal_, point) + distance_; }
  // Distance along the ray to the plane when it lies ahead of the origin;
  // nothing for rays parallel to the plane or pointing away from it.
  std::optional<float> raycast(const Ray& ray) const;

 private:
  Vector3 normal_ = Vector3::up();
  float distance_ = 0.0f;
};

}  // namespace engine
