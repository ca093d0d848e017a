/*
 * Turns the authored points into an open chain of world-space segments.
 */
#include "engine/physics2d/edge_collider_2d.hpp"

namespace engine {

Shape2D EdgeCollider2D::world_shape() const {
  return Shape2D::segments(world_points(points));
}

}  // namespace engine
