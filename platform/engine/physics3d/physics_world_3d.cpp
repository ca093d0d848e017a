/*
 * Keeps the list of registered 3D colliders and answers ray queries by testing them one after
 * another: filter by layer, ask the collider's own intersect, drop hits beyond the limit, then
 * sort, with the single-hit query taking the front of that list.
 */
#include "engine/physics3d/physics_world_3d.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics3d/collider_3d.hpp"

namespace engine {

void PhysicsWorld3D::add(Collider3D& collider) {
  // A repeated add is ignored, so one collider cannot give two hits for the same ray.
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void PhysicsWorld3D::remove(Collider3D& collider) { std::erase(colliders_, &collider); }

std::vector<RaycastHit3D> PhysicsWorld3D::raycast_all(const Ray& ray, float max_distance,
                                                      std::uint32_t layer_mask) const {
  std::vector<RaycastHit3D> hits;
  for (Collider3D* collider : colliders_) {
    // The & 31 keeps the shift inside the 32-bit mask; layer 5 tests 1u << 5, which is 32.
    if ((layer_mask & (1u << (collider->object().layer() & 31))) == 0) continue;
    const auto hit = collider->intersect(ray);
    if (hit && hit->distance <= max_distance) {
      hits.push_back({collider, ray.get_point(hit->distance), hit->normal, hit->distance});
    }
  }
  // Stable, so hits at equal distance keep the order in which their colliders were added.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit3D> PhysicsWorld3D::raycast(const Ray& ray, float max_distance,
                                                    std::uint32_t layer_mask) const {
  auto hits = raycast_all(ray, max_distance, layer_mask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

PhysicsWorld3D& physics_world_3d(Engine& engine) { return engine.module_state<PhysicsWorld3D>(); }
PhysicsWorld3D& physics_world_3d() { return physics_world_3d(Engine::current()); }

}  // namespace engine
