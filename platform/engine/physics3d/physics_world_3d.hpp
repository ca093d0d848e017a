#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/ray.hpp"
#include "engine/physics2d/physics_limits.hpp"

namespace engine {

class Collider3D;
class Engine;

struct RaycastHit3D {
  Collider3D* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
};

// The enabled 3D colliders of an engine and ray casts against them. One per
// engine; a collider leaves it the moment it is disabled or destroyed.
class PhysicsWorld3D {
 public:
  explicit PhysicsWorld3D(Engine&) {}

  void add(Collider3D& collider);
  void remove(Collider3D& collider);

  // Every hit, nearest first.
  std::vector<RaycastHit3D> raycast_all(const Ray& ray, float max_distance = std::numeric_limits<float>::infinity(),
                                        std::uint32_t layer_mask = kAllLayers) const;
  std::optional<RaycastHit3D> raycast(const Ray& ray, float max_distance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layer_mask = kAllLayers) const;

 private:
  std::vector<Collider3D*> colliders_;
};

PhysicsWorld3D& physics_world_3d(Engine& engine);
PhysicsWorld3D& physics_world_3d();

}  // namespace engine
