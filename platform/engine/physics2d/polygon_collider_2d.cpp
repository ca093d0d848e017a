#include "engine/physics2d/polygon_collider_2d.hpp"

#include "engine/physics2d/physics_limits.hpp"

namespace engine {

Shape2D PolygonCollider2D::world_shape() const {
  const Matrix4x4 world = world_matrix();
  std::vector<Vector2> projected;
  projected.reserve(points.size());
  for (const Vector2 point : points) projected.push_back(project_to_plane(world, offset + point));
  return Shape2D::convex(projected, kMaxPolygonVertices);
}

void PolygonCollider2D::fit_to(const Bounds& sprite_local_bounds) {
  const Vector2 min(sprite_local_bounds.min());
  const Vector2 max(sprite_local_bounds.max());
  points = {min, {max.x, min.y}, max, {min.x, max.y}};
}

}  // namespace engine
