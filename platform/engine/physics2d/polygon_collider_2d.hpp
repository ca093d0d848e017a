#pragma once

#include <vector>

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

// A convex polygon through `points` (local space, moved by `offset`); the
// convex hull is used when the points are not convex.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;

  Shape2D world_shape() const override;

 protected:
  bool has_default_geometry() const override { return points.empty(); }
  void fit_to(const Bounds& sprite_local_bounds) override;
};

}  // namespace engine
