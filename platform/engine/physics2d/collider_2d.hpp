#pragma once

#include <span>
#include <vector>

#include <optional>

#include "engine/core/component.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics2d/shape_2d.hpp"

namespace engine {

class Body2D;
class PhysicsWorld2D;

// Base of the 2D colliders. The shape follows the object's whole world
// matrix, projected onto the xy plane. A collider without a body of its own
// or on an ancestor is static; one on a child joins the nearest ancestor's
// body. Triggers report overlaps instead of colliding.
class Collider2D : public Component {
 public:
  bool is_trigger = false;
  bool used_by_effector = false;
  Vector2 offset;

  // The world shape as the fields and the transform give it now.
  virtual Shape2D world_shape() const = 0;
  // World box of the shape, valid right after any change (no step needed).
  Bounds bounds() const;
  // The nearest enabled body on this object or an ancestor (null: static).
  Body2D* attached_body() const;

  void awake() override;
  void on_enable() override;
  void on_disable() override;

 protected:
  // A collider still at its default geometry fits the sprite of its object
  // when it wakes.
  virtual bool has_default_geometry() const = 0;
  virtual void fit_to(const Bounds& sprite_local_bounds) = 0;
  Matrix4x4 world_matrix() const;
  // Local points (plus the offset) through the world matrix onto the xy plane.
  std::vector<Vector2> world_points(std::span<const Vector2> points) const;

 private:
  PhysicsWorld2D& world() const;
};

}  // namespace engine
