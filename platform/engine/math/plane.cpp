/*
 * Intersects a ray with a plane, using the origin's signed distance and the ray's slope against
 * the normal.
 */
#include "engine/math/plane.hpp"

#include "engine/math/mathf.hpp"

namespace engine {

std::optional<float> Plane::raycast(const Ray& ray) const {
  const float along = Vector3::dot(ray.direction(), normal_);
  if (mathf::approximately(along, 0.0f)) return std::nullopt;
  const float enter = -get_distance_to_point(ray.origin()) / along;
  // An origin on the plane counts as no hit.
  if (enter <= 0.0f) return std::nullopt;
  return enter;
}

}  // namespace engine
