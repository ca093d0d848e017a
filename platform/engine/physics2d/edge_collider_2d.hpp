#pragma once

#include <vector>

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

// An open chain of two-sided segments through `points` (local space, moved
// by `offset`): the walls of containers. It has no area, so point picks
// never hit it; ray casts and contacts do.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};

  Shape2D world_shape() const override;

 protected:
  bool has_default_geometry() const override { return false; }
  void fit_to(const Bounds&) override {}
};

}  // namespace engine
