#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector2.hpp"
#include "engine/physics2d/physics_limits.hpp"

namespace engine {

// The project's 2D physics settings: gravity and which layers collide (the
// matrix is symmetric; every pair collides by default). Triggers and contacts
// both honour the matrix.
class PhysicsSettings2D {
 public:
  Vector2 gravity{0.0f, -9.81f};

  bool layers_collide(int a, int b) const { return (masks_[index(a)] & bit(b)) != 0; }
  void set_layers_collide(int a, int b, bool collide);
  // The layers that collide with `layer`, as a mask.
  std::uint32_t collision_mask(int layer) const { return masks_[index(layer)]; }

 private:
  static std::size_t index(int layer) { return static_cast<std::size_t>(layer & 31); }
  static std::uint32_t bit(int layer) { return 1u << (layer & 31); }

  std::array<std::uint32_t, 32> masks_ = filled();
  static constexpr std::array<std::uint32_t, 32> filled() {
    std::array<std::uint32_t, 32> masks{};
    masks.fill(kAllLayers);
    return masks;
  }
};

}  // namespace engine
