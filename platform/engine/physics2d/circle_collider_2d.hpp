#pragma once

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

// A circle of `radius` at `offset`; the radius scales by the larger of the
// object's x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  Shape2D world_shape() const override;

 protected:
  bool has_default_geometry() const override;
  void fit_to(const Bounds& sprite_local_bounds) override;
};

}  // namespace engine
