#include "engine/physics2d/edge_collider_2d.hpp"

namespace engine {

Shape2D EdgeCollider2D::world_shape() const {
  const Matrix4x4 world = world_matrix();
  std::vector<Vector2> chain;
  chain.reserve(points.size());
  for (const Vector2 point : points) chain.push_back(project_to_plane(world, offset + point));
  return Shape2D::segments(std::move(chain));
}

}  // namespace engine
