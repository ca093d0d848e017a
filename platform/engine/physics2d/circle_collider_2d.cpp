/*
 * Builds a world-space circle from a local radius and offset.
 */
#include "engine/physics2d/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"

namespace engine {

Shape2D CircleCollider2D::world_shape() const {
  const Vector3 scale = transform().lossy_scale();
  // The absolute values keep a mirrored object's radius positive: radius 0.5 at scale (-3, 2)
  // gives 1.5.
  return Shape2D::circle(project_to_plane(world_matrix(), offset),
                         radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

bool CircleCollider2D::has_default_geometry() const { return radius == 0.5f && offset == Vector2::zero(); }

void CircleCollider2D::fit_to(const Bounds& sprite_local_bounds) {
  // The larger half extent makes the circle span the sprite's longer side.
  radius = std::max(sprite_local_bounds.extents.x, sprite_local_bounds.extents.y);
  offset = Vector2(sprite_local_bounds.center);
}

}  // namespace engine
