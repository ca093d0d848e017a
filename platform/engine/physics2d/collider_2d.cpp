/*
 * Holds what the 2D collider shapes share: projecting local points to the world plane, finding the
 * body they belong to, and joining or leaving the physics world. Enabling only registers the
 * collider; the world later asks for world_shape() and attached_body() when it syncs.
 */
#include "engine/physics2d/collider_2d.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/pointer/pointer_dispatcher.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/physics_world_2d.hpp"
#include "engine/physics2d/shape_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

std::vector<Vector2> Collider2D::world_points(std::span<const Vector2> points) const {
  const Matrix4x4 world = world_matrix();
  std::vector<Vector2> projected;
  projected.reserve(points.size());
  for (const Vector2 point : points) projected.push_back(project_to_plane(world, offset + point));
  return projected;
}

Body2D* Collider2D::attached_body() const {
  for (Transform* at = &transform(); at; at = at->parent()) {
    for (Body2D* body : at->object().get_components<Body2D>()) {
      // A disabled body does not end the search, so the collider can join an enabled one further
      // up.
      if (body->is_active_and_enabled()) return body;
    }
  }
  return nullptr;
}

Bounds Collider2D::bounds() const { return world_shape().bounds(transform().position().z); }

Matrix4x4 Collider2D::world_matrix() const { return transform().local_to_world_matrix(); }

PhysicsWorld2D& Collider2D::world() const { return physics_world_2d(object().engine()); }

void Collider2D::awake() {
  // Authored geometry is kept; fitting needs both a sprite renderer and a sprite, else the
  // defaults stay.
  if (!has_default_geometry()) return;
  const auto* renderer = get_component<SpriteRenderer>();
  if (renderer && renderer->sprite) fit_to(renderer->sprite->local_bounds());
}

void Collider2D::on_enable() {
  world().add(*this);
  pointer_dispatcher(object().engine());
}

void Collider2D::on_disable() { world().remove(*this); }

}  // namespace engine
