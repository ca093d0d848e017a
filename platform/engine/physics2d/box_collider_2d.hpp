#pragma once

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

// A rectangle of `size` centred at `offset` in the object's local space.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1.0f, 1.0f};

  Shape2D world_shape() const override;

 protected:
  bool has_default_geometry() const override;
  void fit_to(const Bounds& sprite_local_bounds) override;
};

}  // namespace engine
