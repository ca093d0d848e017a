/*
 * Builds a four-cornered convex shape in world space from a local size and offset.
 */
#include "engine/physics2d/box_collider_2d.hpp"

#include "engine/physics2d/physics_limits.hpp"

namespace engine {

Shape2D BoxCollider2D::world_shape() const {
  const Matrix4x4 world = world_matrix();
  const Vector2 half = size * 0.5f;
  // The corners go through the matrix one by one, so rotation and uneven scale carry over. Size
  // (2, 1) with offset (1, 0) gives local corners (0, -0.5), (2, -0.5), (2, 0.5) and (0, 0.5).
  return Shape2D::convex({project_to_plane(world, offset + Vector2{-half.x, -half.y}),
                          project_to_plane(world, offset + Vector2{half.x, -half.y}),
                          project_to_plane(world, offset + Vector2{half.x, half.y}),
                          project_to_plane(world, offset + Vector2{-half.x, half.y})},
                         kMaxPolygonVertices);
}

bool BoxCollider2D::has_default_geometry() const { return size == Vector2::one() && offset == Vector2::zero(); }

void BoxCollider2D::fit_to(const Bounds& sprite_local_bounds) {
  size = Vector2(sprite_local_bounds.size());
  offset = Vector2(sprite_local_bounds.center);
}

}  // namespace engine
