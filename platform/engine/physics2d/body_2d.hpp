#pragma once

#include "engine/core/component.hpp"
#include "engine/math/vector2.hpp"
#include "engine/text/enum_table.hpp"

class b2Body;

namespace engine {

class PhysicsWorld2D;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
ENGINE_ENUM_TABLE(BodyType2D, {BodyType2D::Dynamic, "Dynamic"}, {BodyType2D::Kinematic, "Kinematic"},
                  {BodyType2D::Static, "Static"})

// A simulated body: its colliders and those of children without a body of
// their own make one compound shape. Fields apply at the next step or query
// (the type can change at run time). Writing the transform teleports it,
// keeping its velocity; after each step a dynamic body writes its x, y and z
// angle back.
class Body2D : public Component {
 public:
  BodyType2D body_type = BodyType2D::Dynamic;
  float mass = 1.0f;
  float linear_damping = 0.0f;
  float angular_damping = 0.05f;
  float gravity_scale = 1.0f;  // negative rises
  bool freeze_rotation = false;

  // World units per second; zero while the body is not in the simulation.
  Vector2 velocity() const;
  void set_velocity(Vector2 velocity);
  // Degrees per second, counter-clockwise.
  float angular_velocity() const;
  void set_angular_velocity(float degrees_per_second);
  // At the centre of mass: a force acts over the next step, an impulse at once.
  void add_force(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  void on_enable() override;
  void on_disable() override;

 private:
  PhysicsWorld2D& world() const;
  // The simulated body, created on demand; null while disabled.
  b2Body* handle() const;
};

}  // namespace engine
