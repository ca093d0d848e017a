/*
 * Projects the points into the world as a convex shape, or replaces them with the four corners of
 * a sprite's bounds.
 */
#include "engine/physics2d/polygon_collider_2d.hpp"

#include "engine/physics2d/physics_limits.hpp"

namespace engine {

Shape2D PolygonCollider2D::world_shape() const {
  return Shape2D::convex(world_points(points), kMaxPolygonVertices);
}

void PolygonCollider2D::fit_to(const Bounds& sprite_local_bounds) {
  const Vector2 min(sprite_local_bounds.min());
  const Vector2 max(sprite_local_bounds.max());
  // Counter-clockwise from the lower left: bounds (0,0) to (2,1) give (0,0), (2,0), (2,1), (0,1).
  points = {min, {max.x, min.y}, max, {min.x, max.y}};
}

}  // namespace engine
