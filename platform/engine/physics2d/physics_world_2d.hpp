#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/frame_hooks.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics2d/contact_tracker.hpp"
#include "engine/physics2d/physics_limits.hpp"
#include "engine/physics2d/physics_settings_2d.hpp"
#include "engine/physics2d/shape_2d.hpp"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Body2D;
class Collider2D;
class Engine;
class PointEffector2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
};

// The engine's 2D simulation over Box2D. Each fixed step: bodies and shapes
// follow the transforms, effectors push, Box2D steps (8 velocity and 3
// position iterations), dynamic bodies write their pose back, then triggers
// (own overlap pass over every pair with a trigger, bodies or not) and
// contacts (Box2D's, so one side must be dynamic) become enter, stay and exit
// callbacks delivered right after the step. One per engine.
class PhysicsWorld2D {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld2D(Engine& engine);
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  PhysicsSettings2D& settings() { return settings_; }
  // Physics steps run so far.
  int step_count() const { return step_count_; }

  // Colliders containing the point, ordered by the pick rule. Shapes without
  // area never contain it.
  std::vector<Collider2D*> overlap_point(Vector2 point, std::uint32_t layer_mask = kAllLayers,
                                         bool include_triggers = true);
  // Colliders containing the origin first (distance 0, by the pick rule),
  // then those the ray enters, nearest first. A zero direction keeps only the
  // first group.
  std::vector<RaycastHit2D> raycast_all(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                                        std::uint32_t layer_mask = kAllLayers, bool include_triggers = true);
  std::optional<RaycastHit2D> raycast(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                                      std::uint32_t layer_mask = kAllLayers, bool include_triggers = true);

  // Bodies and shapes follow the transforms and fields (each step and query does this).
  void sync();

  // Registration by the components while they are enabled and active.
  void add(Collider2D& collider);
  void remove(Collider2D& collider);
  void add(Body2D& body);
  void remove(Body2D& body);
  void add(PointEffector2D& effector);
  void remove(PointEffector2D& effector);
  // The simulated body of a registered component, up to date; null otherwise.
  b2Body* body_handle(const Body2D& body);

 private:
  struct Pose {
    Vector2 position;
    float angle = 0.0f;
  };
  struct BodyEntry;
  struct ColliderEntry;
  class LayerFilter;

  void step();
  void deliver();
  void sync_body(BodyEntry& entry);
  void sync_collider(ColliderEntry& entry);
  void rebuild_fixtures(ColliderEntry& entry, b2Body& body, Shape2D shape);
  void clear_fixtures(ColliderEntry& entry);
  void update_mass(BodyEntry& entry);
  void apply_effectors();
  void write_back();
  void find_trigger_pairs();
  void find_contact_pairs();
  void deliver_side(const ContactEvent& event, const Ref<Collider2D>& self, const Ref<Collider2D>& other);
  Vector2 velocity_of(const Collider2D* collider) const;
  BodyEntry* find(const Body2D* body);
  ColliderEntry* find(const Collider2D* collider);
  static ColliderEntry& entry_of(const b2Fixture& fixture);
  bool accepts(const ColliderEntry& entry, std::uint32_t layer_mask, bool include_triggers) const;

  Engine* engine_;
  PhysicsSettings2D settings_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<b2World> world_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::vector<PointEffector2D*> effectors_;
  ContactTracker tracker_;
  std::vector<ContactEvent> pending_;
  int step_count_ = 0;
  FrameHooks::HookId step_hook_ = 0;
  FrameHooks::HookId callback_hook_ = 0;
};

// The 2D physics of an engine (of the current engine without one).
PhysicsWorld2D& physics_world_2d(Engine& engine);
PhysicsWorld2D& physics_world_2d();

}  // namespace engine
