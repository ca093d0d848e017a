/*
 * Passes velocity and force calls on to the Box2D body that simulates the component. The accessors
 * fetch that body through handle(), which makes the world sync first, so a transform written just
 * before the call is already applied. Enabling and disabling add the component to the world and
 * take it out again; while it is out, reads give zero and writes do nothing.
 */
#include "engine/physics2d/body_2d.hpp"

#include <box2d/box2d.h>

#include "engine/core/engine.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics2d/physics_world_2d.hpp"

namespace engine {

PhysicsWorld2D& Body2D::world() const { return physics_world_2d(object().engine()); }

// Fetch the pointer anew for each use: disabling the component destroys the body.
b2Body* Body2D::handle() const { return is_active_and_enabled() ? world().body_handle(*this) : nullptr; }

Vector2 Body2D::velocity() const {
  const b2Body* body = handle();
  if (!body) return {};
  const b2Vec2 v = body->GetLinearVelocity();
  return {v.x, v.y};
}

void Body2D::set_velocity(Vector2 velocity) {
  if (b2Body* body = handle()) body->SetLinearVelocity({velocity.x, velocity.y});
}

float Body2D::angular_velocity() const {
  const b2Body* body = handle();
  return body ? body->GetAngularVelocity() * mathf::kRad2Deg : 0.0f;
}

void Body2D::set_angular_velocity(float degrees_per_second) {
  if (b2Body* body = handle()) body->SetAngularVelocity(degrees_per_second * mathf::kDeg2Rad);
}

void Body2D::add_force(Vector2 force, ForceMode2D mode) {
  b2Body* body = handle();
  if (!body) return;
  if (mode == ForceMode2D::Impulse) {
    body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    body->ApplyForceToCenter({force.x, force.y}, true);
  }
}

void Body2D::on_enable() { world().add(*this); }

void Body2D::on_disable() { world().remove(*this); }

}  // namespace engine
