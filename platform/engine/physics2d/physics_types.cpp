/*
 * Registers the physics components by name and describes the fields that can be authored on them.
 * The public function runs the groups for 2D colliders, 2D bodies and 3D colliders, then hands
 * over to the settings asset, the cutter and the sandbox for their own types.
 */
#include "engine/physics2d/physics_types.hpp"

#include <string>

#include "engine/core/registration.hpp"
#include "engine/cutter/cutter_types.hpp"
#include "engine/data/describe.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/edge_collider_2d.hpp"
#include "engine/physics2d/physics_settings_asset.hpp"
#include "engine/physics2d/point_effector_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "engine/sandbox/sandbox_types.hpp"

namespace engine {

namespace {

// The name "Body2D" gives the short name "Body2D" and the full name "Engine.Body2D".
TypeDescription engine_type(const std::string& name) {
  return {.short_name = name, .full_name = "Engine." + name, .module = "engine"};
}

// The concrete colliders name Collider2D as their base and describe just the field they add; the
// trigger flag, effector flag and offset are described once, on the base. A new shape needs both a
// registration and a description of its own field here.
void register_2d_colliders() {
  // Collider2D has pure virtual methods, so an object can hold one of the concrete shapes but not
  // a plain Collider2D.
  register_component<Collider2D>(engine_type("Collider2D"));
  describe<Collider2D>()
      .field("is_trigger", &Collider2D::is_trigger)
      .field("used_by_effector", &Collider2D::used_by_effector)
      .field("offset", &Collider2D::offset);
  register_component<BoxCollider2D, Collider2D>(engine_type("BoxCollider2D"));
  describe<BoxCollider2D>().field("size", &BoxCollider2D::size);
  register_component<CircleCollider2D, Collider2D>(engine_type("CircleCollider2D"));
  describe<CircleCollider2D>().field("radius", &CircleCollider2D::radius);
  register_component<PolygonCollider2D, Collider2D>(engine_type("PolygonCollider2D"));
  describe<PolygonCollider2D>().field("points", &PolygonCollider2D::points);
  register_component<EdgeCollider2D, Collider2D>(engine_type("EdgeCollider2D"));
  describe<EdgeCollider2D>().field("points", &EdgeCollider2D::points);
}

void register_2d_bodies() {
  register_component<Body2D>(engine_type("Body2D"));
  describe<Body2D>()
      .field("body_type", &Body2D::body_type)
      .field("mass", &Body2D::mass)
      .field("linear_damping", &Body2D::linear_damping)
      .field("angular_damping", &Body2D::angular_damping)
      .field("gravity_scale", &Body2D::gravity_scale)
      .field("freeze_rotation", &Body2D::freeze_rotation);
  // The effector has no shape field: it works through colliders on its own object that have
  // used_by_effector set.
  register_component<PointEffector2D>(engine_type("PointEffector2D"));
  describe<PointEffector2D>()
      .field("force_magnitude", &PointEffector2D::force_magnitude)
      .field("collider_mask", &PointEffector2D::collider_mask);
}

void register_3d_colliders() {
  register_component<Collider3D>(engine_type("Collider3D"));
  // The 3D colliders share a center, described on their base, where the 2D ones share an offset.
  describe<Collider3D>().field("center", &Collider3D::center);
  register_component<BoxCollider3D, Collider3D>(engine_type("BoxCollider3D"));
  describe<BoxCollider3D>().field("size", &BoxCollider3D::size);
  register_component<SphereCollider3D, Collider3D>(engine_type("SphereCollider3D"));
  describe<SphereCollider3D>().field("radius", &SphereCollider3D::radius);
}

}  // namespace

void register_physics_types() {
  register_2d_colliders();
  register_2d_bodies();
  register_3d_colliders();
  register_physics_settings_asset();
  register_cutter_types();
  sandbox::register_sandbox_types();
}

}  // namespace engine
