/*
 * Helpers for 2D physics tests: a component that turns contact callbacks into lines of text, and a
 * fixture that owns an engine and builds objects with colliders and bodies. A test builds its
 * scene, calls steps() to advance time, then compares the recorder's log or the transforms. The
 * recorder goes on the object whose contacts are watched.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "engine/physics2d/edge_collider_2d.hpp"
#include "engine/physics2d/physics_world_2d.hpp"

namespace engine::testing {

// Logs every contact callback as "<event> <other object>".
class ContactRecorder : public Component, public ContactReceiver2D {
 public:
  std::vector<std::string> log;

  void on_trigger_enter_2d(const Ref<Collider2D>& other) override { add("trigger enter", other); }
  void on_trigger_stay_2d(const Ref<Collider2D>& other) override { add("trigger stay", other); }
  void on_trigger_exit_2d(const Ref<Collider2D>& other) override { add("trigger exit", other); }
  void on_collision_enter_2d(const Collision2D& c) override { add("collision enter", c.other_collider); }
  void on_collision_stay_2d(const Collision2D& c) override { add("collision stay", c.other_collider); }
  void on_collision_exit_2d(const Collision2D& c) override { add("collision exit", c.other_collider); }

  int count(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // rfind a prefix test.
    for (const auto& line : log) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

 private:
  void add(const char* what, const Ref<Collider2D>& other) {
    // The reference tests false once the other collider is destroyed; its name can no longer be
    // read then.
    log.push_back(fmt::format("{} {}", what, other ? other->object().name() : std::string("<destroyed>")));
  }
};

// An engine with a few helpers for bodies and colliders.
struct PhysicsFixture {
  Engine engine;
  // Bound to the engine above, which must therefore stay declared first.
  PhysicsWorld2D& world = physics_world_2d(engine);

  SceneObject& object(const std::string& name, Vector3 position = {}, Transform* parent = nullptr) {
    SceneObject& o = engine.create_object(name, parent);
    // This is a world position even under a parent: a child placed at y 3 below a parent at y 3
    // shares its spot.
    o.transform().set_position(position);
    return o;
  }
  BoxCollider2D& box(const std::string& name, Vector3 position, Vector2 size = {1, 1}, bool trigger = false) {
    auto& collider = object(name, position).add_component<BoxCollider2D>();
    collider.size = size;
    collider.is_trigger = trigger;
    return collider;
  }
  Body2D& dynamic_box(const std::string& name, Vector3 position, Vector2 size = {1, 1}) {
    BoxCollider2D& collider = box(name, position, size);
    return collider.object().add_component<Body2D>();
  }
  void steps(int count) {
    // One frame of 0.02 s is one physics step, so steps(100) covers two seconds.
    for (int i = 0; i < count; ++i) engine.step(0.02);
  }
};

}  // namespace engine::testing
