#pragma once

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/physics2d/physics_limits.hpp"

namespace engine {

// Pushes dynamic bodies away from (positive) or pulls them towards
// (negative) the centre of the trigger colliders flagged used_by_effector on
// its object: each step, a constant force of force_magnitude on every
// dynamic body with a collider overlapping one of them on a layer of
// collider_mask.
class PointEffector2D : public Component {
 public:
  float force_magnitude = 0.0f;
  std::uint32_t collider_mask = kAllLayers;

  void on_enable() override;
  void on_disable() override;
};

}  // namespace engine
