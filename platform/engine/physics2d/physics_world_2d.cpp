/*
 * Runs the 2D simulation on a Box2D world and ties it to the engine's components. Enabled
 * components just enter lists; sync() later creates their bodies and fixtures and brings them in
 * line with transforms and shapes, before a step, a query or a body access. A step then applies
 * effectors, runs Box2D, writes poses back and collects touching pairs, whose events wait in
 * pending_ for the callback phase. Fixtures carry the address of their ColliderEntry, which leads
 * from Box2D's results back to the colliders.
 */
#include "engine/physics2d/physics_world_2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "engine/physics2d/physics_settings_asset.hpp"
#include "engine/physics2d/point_effector_2d.hpp"
#include "engine/pointer/pick_order.hpp"

namespace engine {

namespace {

// Solver passes per step: more of them make contacts and stacks firmer but cost more time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Changes below these are float noise of the transform round trip, not moves.
constexpr float kPoseTolerance = 1e-5f;
// A shape goes through the world matrix and back into the body's frame before it is compared.
// Differences below this do not rebuild the fixtures, which would drop their contacts.
constexpr float kShapeTolerance = 1e-4f;
// Caps the ray, so that an infinite distance still gives a finite end point.
constexpr float kMaxRayLength = 1e4f;
constexpr float kFriction = 0.4f;

b2Vec2 to_b2(Vector2 v) { return {v.x, v.y}; }
Vector2 from_b2(b2Vec2 v) { return {v.x, v.y}; }

// The shortest signed turn, within [-pi, pi]. Box2D's angle keeps growing past a full turn, so 370
// and 10 degrees, given in radians, must count as equal.
float angle_difference(float a, float b) {
  return std::remainder(a - b, 2.0f * mathf::kPi);
}

b2BodyType to_b2(BodyType2D type) {
  switch (type) {
    case BodyType2D::Dynamic:
      return b2_dynamicBody;
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

// The shape in the frame of a body.
Shape2D to_body_frame(Shape2D shape, const b2Transform& frame) {
  // b2MulT applies the inverse of the frame. With a frame at (2, 0) turned by 90 degrees, the
  // world point (2, 3) becomes (3, 0). The radius needs no change, as the frame has no scale.
  const auto local = [&](Vector2& p) { p = from_b2(b2MulT(frame, to_b2(p))); };
  local(shape.center);
  for (auto& polygon : shape.polygons) std::for_each(polygon.begin(), polygon.end(), local);
  std::for_each(shape.chain.begin(), shape.chain.end(), local);
  return shape;
}

template <class F>
struct QueryCallback final : b2QueryCallback {
  explicit QueryCallback(F f) : f(std::move(f)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    f(*fixture);
    // True lets the query go on to the remaining fixtures.
    return true;
  }
  F f;
};

// Box2D selects by bounding boxes with some margin, so f gets candidates and has to test the real
// shape itself.
template <class F>
void query(b2World& world, const b2AABB& box, F f) {
  QueryCallback<F> callback(std::move(f));
  world.QueryAABB(&callback, box);
}

// Tests the real shapes at their bodies' current transforms, going through the children because
// Box2D tests one child of a shape at a time.
bool fixtures_overlap(const b2Fixture& a, const b2Fixture& b) {
  for (int i = 0; i < a.GetShape()->GetChildCount(); ++i) {
    for (int j = 0; j < b.GetShape()->GetChildCount(); ++j) {
      if (b2TestOverlap(a.GetShape(), i, b.GetShape(), j, a.GetBody()->GetTransform(), b.GetBody()->GetTransform())) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// The pose is the one last exchanged with Box2D, so a transform that differs from it was moved
// from outside the simulation. The b2Body is null until the first sync, and the mass starts dirty
// so that this sync sets it.
struct PhysicsWorld2D::BodyEntry {
  Body2D* component = nullptr;
  b2Body* body = nullptr;
  Pose pose;
  bool mass_dirty = true;
};

// What was last built for a collider, kept to compare with what the collider asks for now. Entries
// are held by unique_ptr, so their addresses stay fixed while the list grows; the fixtures' user
// data depends on that.
struct PhysicsWorld2D::ColliderEntry {
  Collider2D* collider = nullptr;
  Body2D* host = nullptr;      // the body it joined; null: its own static body
  b2Body* own_body = nullptr;  // while it has no host
  Pose own_pose;
  std::vector<b2Fixture*> fixtures;
  bool built = false;
  Shape2D shape;  // as built, in the body's frame
  // The trigger flag and the layer are copies from the last sync. The filter, the queries and the
  // pair search read these, not the component.
  bool trigger = false;
  int layer = 0;

  // Null for a collider that has a host but an empty shape, since it then has neither fixtures nor
  // a body of its own.
  b2Body* body() const { return fixtures.empty() ? own_body : fixtures.front()->GetBody(); }
  // An effector's area counts as a trigger, so bodies can move into it instead of bouncing off.
  bool is_trigger() const { return collider->is_trigger || collider->used_by_effector; }
};

// Decides collisions by the layer matrix in place of Box2D's category bits. It points at the
// world's own settings, so those must outlive it. Box2D asks when a pair is created or refiltered,
// not at every step.
class PhysicsWorld2D::LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsSettings2D& settings) : settings_(&settings) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return settings_->layers_collide(entry_of(*a).layer, entry_of(*b).layer);
  }

 private:
  const PhysicsSettings2D* settings_;
};

namespace {

template <class Pose>
Pose pose_of(const Transform& transform) {
  // The depth is left out and the angle changes from degrees to radians: 90 becomes about 1.571.
  const Vector3 position = transform.position();
  return {{position.x, position.y}, transform.euler_angles().z * mathf::kDeg2Rad};
}

bool same_pose(const auto& a, const auto& b) {
  return std::abs(a.position.x - b.position.x) <= kPoseTolerance &&
         std::abs(a.position.y - b.position.y) <= kPoseTolerance &&
         std::abs(angle_difference(a.angle, b.angle)) <= kPoseTolerance;
}

}  // namespace

// The settings have to be ready first, because the filter points at them and the world takes its
// gravity from them.
PhysicsWorld2D::PhysicsWorld2D(Engine& engine)
    : engine_(&engine),
      settings_(load_physics_settings_2d(engine)),
      filter_(std::make_unique<LayerFilter>(settings_)),
      world_(std::make_unique<b2World>(to_b2(settings_.gravity))) {
  // Box2D keeps a plain pointer and does not take ownership; filter_ keeps the object alive.
  world_->SetContactFilter(filter_.get());
  step_hook_ = engine.hooks().add(FramePhase::PhysicsStep, [this] { step(); });
  callback_hook_ = engine.hooks().add(FramePhase::ContactCallbacks, [this] { deliver(); });
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Both hooks capture this and would call into a dead object if they stayed registered.
  engine_->hooks().remove(step_hook_);
  engine_->hooks().remove(callback_hook_);
}

PhysicsWorld2D& physics_world_2d(Engine& engine) { return engine.module_state<PhysicsWorld2D>(); }
PhysicsWorld2D& physics_world_2d() { return physics_world_2d(Engine::current()); }

// Reads back the address that rebuild_fixtures() stores. An entry must therefore destroy its
// fixtures before it is freed, as remove() does.
PhysicsWorld2D::ColliderEntry& PhysicsWorld2D::entry_of(const b2Fixture& fixture) {
  return *reinterpret_cast<ColliderEntry*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// Entries are made from references, so a null pointer matches none and gives null; callers pass a
// null host on that basis.
PhysicsWorld2D::BodyEntry* PhysicsWorld2D::find(const Body2D* body) {
  const auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& e) { return e->component == body; });
  return it == bodies_.end() ? nullptr : it->get();
}

PhysicsWorld2D::ColliderEntry* PhysicsWorld2D::find(const Collider2D* collider) {
  const auto it =
      std::find_if(colliders_.begin(), colliders_.end(), [&](const auto& e) { return e->collider == collider; });
  return it == colliders_.end() ? nullptr : it->get();
}

// ---- registration

void PhysicsWorld2D::add(Collider2D& collider) {
  // A second add is ignored. No Box2D object is made yet; the next sync does that with the
  // transform of that moment.
  if (find(&collider)) return;
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &collider;
  colliders_.push_back(std::move(entry));
}

void PhysicsWorld2D::remove(Collider2D& collider) {
  ColliderEntry* entry = find(&collider);
  if (!entry) return;
  // Losing a collider changes the host's mass distribution, so it is worked out again. This comes
  // before clear_fixtures(), which forgets the host.
  if (BodyEntry* host = find(entry->host)) host->mass_dirty = true;
  clear_fixtures(*entry);
  std::erase_if(colliders_, [&](const auto& e) { return e.get() == entry; });
}

void PhysicsWorld2D::add(Body2D& body) {
  if (find(&body)) return;
  auto entry = std::make_unique<BodyEntry>();
  entry->component = &body;
  bodies_.push_back(std::move(entry));
}

void PhysicsWorld2D::remove(Body2D& body) {
  BodyEntry* entry = find(&body);
  if (!entry) return;
  // Its colliders find their new body at the next sync.
  for (auto& collider : colliders_) {
    if (collider->host == &body) clear_fixtures(*collider);
  }
  // DestroyBody() frees the fixtures on the body as well, so the colliders had to let go of theirs
  // first. The body is null if no sync ran since it was added.
  if (entry->body) world_->DestroyBody(entry->body);
  std::erase_if(bodies_, [&](const auto& e) { return e.get() == entry; });
}

void PhysicsWorld2D::add(PointEffector2D& effector) {
  if (std::find(effectors_.begin(), effectors_.end(), &effector) == effectors_.end()) effectors_.push_back(&effector);
}

void PhysicsWorld2D::remove(PointEffector2D& effector) { std::erase(effectors_, &effector); }

// Syncs the whole world, so a body enabled a moment ago already has its b2Body and a moved
// transform is applied before the caller reads or sets a velocity. A body that is not registered
// gives null.
b2Body* PhysicsWorld2D::body_handle(const Body2D& body) {
  if (!find(&body)) return nullptr;
  sync();
  return find(&body)->body;
}

// ---- sync

void PhysicsWorld2D::sync() {
  // The order matters: colliders attach to their host's b2Body and express their shape in its
  // frame, so bodies go first, and masses depend on the finished fixtures, so they go last.
  world_->SetGravity(to_b2(settings_.gravity));
  for (auto& body : bodies_) sync_body(*body);
  for (auto& collider : colliders_) sync_collider(*collider);
  for (auto& body : bodies_) {
    if (body->mass_dirty) update_mass(*body);
  }
}

void PhysicsWorld2D::sync_body(BodyEntry& entry) {
  const Body2D& component = *entry.component;
  // write_back() stores the pose it writes, so a difference here means that other code moved the
  // object.
  const Pose pose = pose_of<Pose>(component.transform());
  if (!entry.body) {
    b2BodyDef def;
    def.type = to_b2(component.body_type);
    def.position = to_b2(pose.position);
    def.angle = pose.angle;
    entry.body = world_->CreateBody(&def);
    entry.pose = pose;
  } else if (!same_pose(pose, entry.pose)) {
    // A teleport: the velocity stays.
    entry.body->SetTransform(to_b2(pose.position), pose.angle);
    // A sleeping body would hang at its new place without falling or reacting to what is there.
    entry.body->SetAwake(true);
    entry.pose = pose;
  }
  b2Body& body = *entry.body;
  if (body.GetType() != to_b2(component.body_type)) {
    body.SetType(to_b2(component.body_type));
    // SetType() makes Box2D derive the mass from the shapes again, so the authored mass has to be
    // put back.
    entry.mass_dirty = true;
  }
  body.SetGravityScale(component.gravity_scale);
  body.SetLinearDamping(component.linear_damping);
  body.SetAngularDamping(component.angular_damping);
  if (body.IsFixedRotation() != component.freeze_rotation) body.SetFixedRotation(component.freeze_rotation);
}

// Picks the body the collider belongs to, follows the collider's pose if that body is its own,
// then does the least that brings the fixtures up to date: rebuild, refilter or nothing.
void PhysicsWorld2D::sync_collider(ColliderEntry& entry) {
  const Collider2D& collider = *entry.collider;
  Body2D* host = collider.attached_body();
  BodyEntry* host_entry = find(host);
  // An enabled body that is not registered here has no b2Body to attach to, so the collider is
  // treated as static for now.
  if (!host_entry) host = nullptr;
  // True after a change of host and on the first sync of any collider: one with a host still has
  // null stored, and one without has no body yet.
  if (host != entry.host || (!host && !entry.own_body)) {
    clear_fixtures(entry);
    entry.host = host;
    if (!host) {
      b2BodyDef def;
      entry.own_pose = pose_of<Pose>(collider.transform());
      def.position = to_b2(entry.own_pose.position);
      def.angle = entry.own_pose.angle;
      // A b2BodyDef describes a static body unless its type is set.
      entry.own_body = world_->CreateBody(&def);
    }
  }
  b2Body& body = host ? *host_entry->body : *entry.own_body;
  if (!host) {
    const Pose pose = pose_of<Pose>(collider.transform());
    if (!same_pose(pose, entry.own_pose)) {
      body.SetTransform(to_b2(pose.position), pose.angle);
      entry.own_pose = pose;
    }
  }
  // Must follow the pose updates above. In the body's frame a box one unit to the right of its
  // host stays at (1, 0) wherever the host goes, so moving the host alone rebuilds nothing.
  Shape2D shape = to_body_frame(collider.world_shape(), body.GetTransform());
  if (!entry.built || entry.trigger != entry.is_trigger() || !shape.nearly_equals(entry.shape, kShapeTolerance)) {
    rebuild_fixtures(entry, body, std::move(shape));
    if (host) host_entry->mass_dirty = true;
  } else if (entry.layer != collider.object().layer()) {
    // The filter reads the layer from the entry, so the copy has to change for Refilter() to have
    // an effect. A rebuild takes the new layer by itself.
    entry.layer = collider.object().layer();
    for (b2Fixture* fixture : entry.fixtures) fixture->Refilter();
  }
}

void PhysicsWorld2D::rebuild_fixtures(ColliderEntry& entry, b2Body& body, Shape2D shape) {
  // The old fixtures are on this same body, because a change of host has already cleared them.
  for (b2Fixture* fixture : entry.fixtures) body.DestroyFixture(fixture);
  entry.fixtures.clear();
  entry.trigger = entry.is_trigger();
  entry.layer = entry.collider->object().layer();
  entry.built = true;
  entry.shape = std::move(shape);
  if (entry.shape.is_empty()) return;  // nothing to simulate or hit

  b2FixtureDef def;
  def.isSensor = entry.trigger;
  // Equal density makes mass follow area, which gives the pieces of a compound body their right
  // proportions; update_mass() then scales the total.
  def.density = 1.0f;
  def.friction = kFriction;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
  const auto add = [&](const b2Shape& piece) {
    def.shape = &piece;
    // CreateFixture() copies the shape, so the pieces can be locals that end with their block.
    entry.fixtures.push_back(body.CreateFixture(&def));
  };
  switch (entry.shape.kind) {
    case Shape2D::Kind::Circle: {
      b2CircleShape circle;
      circle.m_p = to_b2(entry.shape.center);
      circle.m_radius = entry.shape.radius;
      add(circle);
      break;
    }
    case Shape2D::Kind::Polygons:
      for (const auto& points : entry.shape.polygons) {
        std::vector<b2Vec2> vertices;
        for (const Vector2 p : points) vertices.push_back(to_b2(p));
        b2PolygonShape polygon;
        // Set() takes 3 to 8 points and builds their convex hull, so a dent in a piece would be
        // filled in.
        polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
        add(polygon);
      }
      break;
    case Shape2D::Kind::Segments:
      // A chain of n points gives up to n - 1 edges, and none for fewer than two points.
      for (std::size_t i = 1; i < entry.shape.chain.size(); ++i) {
        const Vector2 a = entry.shape.chain[i - 1];
        const Vector2 b = entry.shape.chain[i];
        // An edge this short has no dependable direction. Skipping it leaves a gap smaller than
        // Box2D's own contact slop.
        if (Vector2::distance(a, b) < b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(to_b2(a), to_b2(b));
        add(edge);
      }
      break;
  }
}

// Returns the entry to its unbuilt state, so that the next sync chooses a host and builds again.
// The fixtures go before own_body, whose destruction would free them and leave the list dangling.
void PhysicsWorld2D::clear_fixtures(ColliderEntry& entry) {
  if (!entry.fixtures.empty()) {
    b2Body* body = entry.fixtures.front()->GetBody();
    for (b2Fixture* fixture : entry.fixtures) body->DestroyFixture(fixture);
    entry.fixtures.clear();
  }
  if (entry.own_body) world_->DestroyBody(entry.own_body);
  entry.own_body = nullptr;
  entry.host = nullptr;
  entry.built = false;
}

// Box2D derives mass from the shapes; the body's authored mass rescales it.
void PhysicsWorld2D::update_mass(BodyEntry& entry) {
  entry.mass_dirty = false;
  b2Body& body = *entry.body;
  if (body.GetType() != b2_dynamicBody) return;
  // Starts from the shapes again, so repeated calls do not scale a mass that was already scaled.
  body.ResetMassData();
  b2MassData data;
  body.GetMassData(&data);
  const float mass = entry.component->mass;
  // Guards the division below; an authored mass of zero or less keeps what Box2D derived.
  if (data.mass <= 0.0f || mass <= 0.0f) return;
  // Inertia grows in proportion to mass: a 2 by 1 box has a shape mass of 2, so an authored mass
  // of 6 triples it. It must be scaled before data.mass is overwritten.
  data.I *= mass / data.mass;
  data.mass = mass;
  body.SetMassData(&data);
}

// ---- the step

void PhysicsWorld2D::step() {
  // Effectors need synced fixtures, and forces must be in place before Step() uses them. The pair
  // searches come after it, so the events describe the new positions, and finish_step() has to
  // wait for both searches.
  sync();
  apply_effectors();
  world_->Step(engine_->time().fixed_delta_time(), kVelocityIterations, kPositionIterations);
  ++step_count_;
  write_back();
  find_trigger_pairs();
  find_contact_pairs();
  auto events = tracker_.finish_step();
  // Appended, so that events of an earlier step that are still waiting are kept.
  pending_.insert(pending_.end(), events.begin(), events.end());
}

// Gathers the effector colliders on each effector's own object, then pushes the dynamic bodies
// that overlap one of them. The search stops at the first matching fixture, so a body with several
// fixtures or in several areas gets one push per effector.
void PhysicsWorld2D::apply_effectors() {
  for (const PointEffector2D* effector : effectors_) {
    if (effector->force_magnitude == 0.0f) continue;
    std::vector<const ColliderEntry*> areas;
    for (const auto& entry : colliders_) {
      if (&entry->collider->object() == &effector->object() && entry->collider->used_by_effector) {
        areas.push_back(entry.get());
      }
    }
    for (const auto& body : bodies_) {
      if (body->body->GetType() != b2_dynamicBody) continue;
      const ColliderEntry* area = nullptr;
      for (const b2Fixture* fixture = body->body->GetFixtureList(); fixture && !area; fixture = fixture->GetNext()) {
        // The mask is tested against the layer of the body's fixture, not that of the area.
        if ((effector->collider_mask & (1u << (entry_of(*fixture).layer & 31))) == 0) continue;
        for (const ColliderEntry* candidate : areas) {
          const bool overlaps = std::any_of(candidate->fixtures.begin(), candidate->fixtures.end(),
                                            [&](const b2Fixture* a) { return fixtures_overlap(*a, *fixture); });
          if (overlaps) area = candidate;
        }
      }
      if (!area) continue;
      const Vector3 center = area->collider->bounds().center;
      Vector2 away = from_b2(body->body->GetWorldCenter()) - Vector2{center.x, center.y};
      // Unit length makes the force the same at any distance: with the area's centre at (0, 0),
      // the body at (3, 4) and magnitude 10, it is (6, 8). A negative magnitude pulls, and a body
      // exactly at the centre gets no force.
      away = away.normalized();
      body->body->ApplyForceToCenter(to_b2(away * effector->force_magnitude), true);
    }
  }
}

void PhysicsWorld2D::write_back() {
  for (auto& entry : bodies_) {
    b2Body& body = *entry->body;
    if (body.GetType() != b2_dynamicBody || !body.IsAwake()) continue;
    Transform& transform = entry->component->transform();
    const b2Vec2 p = body.GetPosition();
    // The simulation knows no depth, so z is kept, as are the x and y angles below.
    transform.set_position({p.x, p.y, transform.position().z});
    Vector3 euler = transform.euler_angles();
    euler.z = body.GetAngle() * mathf::kRad2Deg;
    transform.set_euler_angles(euler);
    // Without this the next sync would take the simulated move for a teleport.
    entry->pose = {{p.x, p.y}, body.GetAngle()};
  }
}

// Box2D makes contacts only where at least one body is dynamic. This search also finds triggers
// that meet static or kinematic colliders.
void PhysicsWorld2D::find_trigger_pairs() {
  for (const auto& entry : colliders_) {
    if (!entry->trigger) continue;
    for (const b2Fixture* fixture : entry->fixtures) {
      for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        query(*world_, fixture->GetAABB(child), [&](const b2Fixture& other_fixture) {
          ColliderEntry& other = entry_of(other_fixture);
          // Trigger pairs are found from the side created first.
          if (&other == entry.get() || (other.trigger && other.collider->instance_id() < entry->collider->instance_id()))
            return;
          // Parts of the same body, or colliders on the same object, do not trigger each other.
          if (other_fixture.GetBody() == fixture->GetBody() ||
              &other.collider->object() == &entry->collider->object())
            return;
          if (!settings_.layers_collide(entry->layer, other.layer)) return;
          // Several fixtures of two colliders may overlap; touch() merges them into one pair.
          if (fixtures_overlap(*fixture, other_fixture)) tracker_.touch(*entry->collider, *other.collider, true);
        });
      }
    }
  }
}

void PhysicsWorld2D::find_contact_pairs() {
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    // A contact exists once the bounding boxes meet, while IsTouching() means the shapes do.
    // Sensors are left to find_trigger_pairs(), or they would be reported as collisions too.
    if (!contact->IsTouching() || contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) continue;
    tracker_.touch(*entry_of(*contact->GetFixtureA()).collider, *entry_of(*contact->GetFixtureB()).collider, false);
  }
}

// ---- callbacks

void PhysicsWorld2D::deliver() {
  // The events are taken out first, so whatever gets queued during the callbacks waits for the
  // next delivery and does not disturb this loop.
  const std::vector<ContactEvent> events = std::move(pending_);
  pending_.clear();
  for (const ContactEvent& event : events) {
    deliver_side(event, event.a, event.b);
    deliver_side(event, event.b, event.a);
  }
}

// Reads the body as it is, without a sync. A null, unregistered or bodiless collider counts as
// standing still.
Vector2 PhysicsWorld2D::velocity_of(const Collider2D* collider) const {
  if (!collider) return {};
  const auto it =
      std::find_if(colliders_.begin(), colliders_.end(), [&](const auto& e) { return e->collider == collider; });
  if (it == colliders_.end() || !(*it)->body()) return {};
  return from_b2((*it)->body()->GetLinearVelocity());
}

void PhysicsWorld2D::deliver_side(const ContactEvent& event, const Ref<Collider2D>& self,
                                  const Ref<Collider2D>& other) {
  Collider2D* collider = self.get();
  // Exits after a disable or destroy go to the survivor only.
  if (!collider || !collider->is_active_and_enabled()) return;
  std::vector<SceneObject*> objects{&collider->object()};
  // A collider on a child also reports to the object of its body; the test avoids listing one
  // object twice.
  if (const Body2D* body = collider->attached_body(); body && &body->object() != objects.front()) {
    objects.push_back(&body->object());
  }
  // The velocities are read at delivery, after the solver has answered the contact. If this body
  // moves at (2, 0) and the other is static, the result is (-2, 0).
  Collision2D collision{self, other, {}, velocity_of(other.get()) - velocity_of(collider)};
  if (Collider2D* alive = other.get()) collision.other_object = alive->object().ref();
  // Receivers are collected as refs before any is called, because a callback may add, disable or
  // destroy components. Each one is checked again just before its turn.
  std::vector<Ref<Component>> receivers;
  for (SceneObject* object : objects) {
    for (const auto& component : object->components()) {
      if (dynamic_cast<ContactReceiver2D*>(component.get())) receivers.push_back(component->ref());
    }
  }
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.get();
    if (!component || !component->is_active_and_enabled()) continue;
    auto* target = dynamic_cast<ContactReceiver2D*>(component);
    guarded_call([&] {
      switch (event.phase) {
        case ContactPhase::Enter:
          event.trigger ? target->on_trigger_enter_2d(other) : target->on_collision_enter_2d(collision);
          break;
        case ContactPhase::Stay:
          event.trigger ? target->on_trigger_stay_2d(other) : target->on_collision_stay_2d(collision);
          break;
        case ContactPhase::Exit:
          event.trigger ? target->on_trigger_exit_2d(other) : target->on_collision_exit_2d(collision);
          break;
      }
    });
  }
}

// ---- queries

bool PhysicsWorld2D::accepts(const ColliderEntry& entry, std::uint32_t layer_mask, bool include_triggers) const {
  // Layer 3 tests the mask bit with value 8.
  return (layer_mask & (1u << (entry.layer & 31))) != 0 && (include_triggers || !entry.trigger);
}

std::vector<Collider2D*> PhysicsWorld2D::overlap_point(Vector2 point, std::uint32_t layer_mask,
                                                       bool include_triggers) {
  sync();
  std::vector<PickCandidate> found;
  b2AABB box;
  // The query takes a box, so the point gets a tiny one; TestPoint() then makes the real decision.
  box.lowerBound = to_b2(point) - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = to_b2(point) + b2Vec2(b2_epsilon, b2_epsilon);
  query(*world_, box, [&](const b2Fixture& fixture) {
    const ColliderEntry& entry = entry_of(fixture);
    if (!accepts(entry, layer_mask, include_triggers) || !fixture.TestPoint(to_b2(point))) return;
    // A point on the border between two convex pieces hits both, but their collider is listed
    // once.
    const bool seen = std::any_of(found.begin(), found.end(), [&](const auto& c) { return c.collider == entry.collider; });
    if (!seen) found.push_back({entry.collider, {point.x, point.y, entry.collider->transform().position().z}});
  });
  sort_by_pick_rule(*engine_, found);
  std::vector<Collider2D*> colliders;
  for (const PickCandidate& candidate : found) colliders.push_back(static_cast<Collider2D*>(candidate.collider));
  return colliders;
}

namespace {

template <class F>
struct RayCallback final : b2RayCastCallback {
  explicit RayCallback(F f) : f(std::move(f)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    f(*fixture, point, normal, fraction);
    return 1.0f;  // the whole ray: every collider along it
  }
  F f;
};

}  // namespace

// Returns one hit per collider. Those that contain the origin come first, in pick order at
// distance 0, with a normal facing back along the ray; the others follow, nearest first.
std::vector<RaycastHit2D> PhysicsWorld2D::raycast_all(Vector2 origin, Vector2 direction, float distance,
                                                      std::uint32_t layer_mask, bool include_triggers) {
  std::vector<RaycastHit2D> hits;
  // Box2D's ray cast reports no hit on a circle or polygon that the ray starts in, so these are
  // found separately. The call also syncs the world for the ray cast below.
  for (Collider2D* inside : overlap_point(origin, layer_mask, include_triggers)) {
    hits.push_back({inside, origin, -direction.normalized(), 0.0f});
  }
  const float length = std::min(distance, kMaxRayLength);
  // The negated comparison also catches a distance that is not a number.
  if (direction.sqr_magnitude() <= 0.0f || !(length > 0.0f)) return hits;
  // Hits before this index keep their place and distance: the callback does not replace them and
  // the sort starts behind them.
  const std::size_t inside_count = hits.size();
  const Vector2 unit = direction.normalized();
  auto callback = [&](const b2Fixture& fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
    const ColliderEntry& entry = entry_of(fixture);
    if (!accepts(entry, layer_mask, include_triggers)) return;
    const auto same = [&](const RaycastHit2D& hit) { return hit.collider == entry.collider; };
    const auto existing = std::find_if(hits.begin(), hits.end(), same);
    // The fraction is relative to the capped length: 0.25 of a ray of 20 is a distance of 5.
    const RaycastHit2D hit{entry.collider, from_b2(point), from_b2(normal), fraction * length};
    // Fixtures are reported in no set order, so a collider made of several pieces keeps its
    // nearest hit.
    if (existing == hits.end()) {
      hits.push_back(hit);
    } else if (existing - hits.begin() >= static_cast<std::ptrdiff_t>(inside_count) && hit.distance < existing->distance) {
      *existing = hit;
    }
  };
  RayCallback<decltype(callback)> ray(std::move(callback));
  world_->RayCast(&ray, to_b2(origin), to_b2(origin + unit * length));
  std::stable_sort(hits.begin() + static_cast<std::ptrdiff_t>(inside_count), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit2D> PhysicsWorld2D::raycast(Vector2 origin, Vector2 direction, float distance,
                                                    std::uint32_t layer_mask, bool include_triggers) {
  auto hits = raycast_all(origin, direction, distance, layer_mask, include_triggers);
  if (hits.empty()) return std::nullopt;
  // A collider that contains the origin wins over those further along the ray.
  return hits.front();
}

}  // namespace engine
