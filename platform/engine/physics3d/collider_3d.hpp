#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

// Base of the 3D colliders: shapes for picking only (no bodies, no
// contacts), following the object's full world matrix.
class Collider3D : public Component {
 public:
  Vector3 center;

  struct RayHit {
    float distance = 0.0f;
    Vector3 normal;
  };
  // Where the ray enters the world shape; nothing when it misses, starts
  // inside, or the shape has no area.
  virtual std::optional<RayHit> intersect(const Ray& ray) const = 0;

  void on_enable() override;
  void on_disable() override;
};

// A box of `size` around `center` in local space.
class BoxCollider3D : public Collider3D {
 public:
  Vector3 size{1.0f, 1.0f, 1.0f};
  std::optional<RayHit> intersect(const Ray& ray) const override;
};

// A sphere of `radius` around `center`; the radius scales by the largest
// axis scale.
class SphereCollider3D : public Collider3D {
 public:
  float radius = 0.5f;
  std::optional<RayHit> intersect(const Ray& ray) const override;
};

}  // namespace engine
