#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

class Collider2D;
class SceneObject;

// A contact as its receiver sees it: its own collider and the other one.
// The other side may already be destroyed (an exit after a destroy).
struct Collision2D {
  Ref<Collider2D> collider;
  Ref<Collider2D> other_collider;
  Ref<SceneObject> other_object;
  Vector2 relative_velocity;  // the other body's velocity minus this one's
};

// Components that want trigger or collision callbacks implement this. They
// run after the physics step that found them, trigger callbacks first, in
// pair creation order, on the enabled components of the collider's object
// and of the object of the body it belongs to.
class ContactReceiver2D {
 public:
  virtual ~ContactReceiver2D() = default;
  virtual void on_trigger_enter_2d(const Ref<Collider2D>& /*other*/) {}
  virtual void on_trigger_stay_2d(const Ref<Collider2D>& /*other*/) {}
  virtual void on_trigger_exit_2d(const Ref<Collider2D>& /*other*/) {}
  virtual void on_collision_enter_2d(const Collision2D& /*collision*/) {}
  virtual void on_collision_stay_2d(const Collision2D& /*collision*/) {}
  virtual void on_collision_exit_2d(const Collision2D& /*collision*/) {}
};

}  // namespace engine
