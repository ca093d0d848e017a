/*
 * Runs the 2D physics world through small scenes: ray and point queries, trigger and collision
 * callbacks, time stepping, layer filtering, forces, bounds and child colliders. Tests build their
 * objects with the fixture, step the engine where motion or contacts are needed, and compare
 * names, logs or positions. Expected resting heights follow from the box sizes, with a tolerance
 * for contact slack. Queries and bounds are read without a step, so they have to pick up changed
 * fields and transforms by themselves.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/point_effector_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "physics_fixture.hpp"

namespace engine::testing {
namespace {

// GoogleTest builds a new object for each test, so no scene or step count carries over.
struct Physics2D : PhysicsFixture, ::testing::Test {};

TEST_F(Physics2D, RayCastTable) {
  // Along x the boxes span -1 to 1, 4 to 6, 2.75 to 3.25 for the trigger and 7 to 9 for the water.
  // Rays start at 0.5, inside the first, and hits are expected by distance, not in order of
  // creation.
  box("inside", {0, 0, 0}, {2, 2});
  box("ahead", {5, 0, 0}, {2, 2});
  box("trigger", {3, 0, 0}, {0.5f, 2}, true);
  box("water", {8, 0, 0}, {2, 2}).object().set_layer(4);

  struct Case {
    const char* name;
    Vector2 direction;
    float length;
    std::uint32_t mask;
    bool triggers;
    std::vector<std::string> expected;
  };
  // "cut off" ends at 0.5 + 3.4 = 3.9, just short of "ahead" at 4. A zero direction works as a
  // point test and finds only the box around the start. The mask 1u << 4 keeps layer 4 alone.
  const std::vector<Case> cases = {
      {"all", {1, 0}, 100, kAllLayers, true, {"inside", "trigger", "ahead", "water"}},
      {"zero direction", {0, 0}, 100, kAllLayers, true, {"inside"}},
      {"cut off", {1, 0}, 3.4f, kAllLayers, true, {"inside", "trigger"}},
      {"mask", {1, 0}, 100, 1u << 4, true, {"water"}},
      {"no triggers", {1, 0}, 100, kAllLayers, false, {"inside", "ahead", "water"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const auto& hit : world.raycast_all({0.5f, 0}, c.direction, c.length, c.mask, c.triggers)) {
      names.push_back(hit.collider->object().name());
    }
    EXPECT_EQ(names, c.expected) << c.name;
  }
  const auto first = world.raycast({0.5f, 0}, {1, 0}, 100, kAllLayers, false);
  ASSERT_TRUE(first);
  // A ray that starts inside a collider hits it at distance 0.
  EXPECT_EQ(first->distance, 0.0f);
  const auto ahead = world.raycast({1.5f, 0}, {1, 0}, 100, kAllLayers, false);
  ASSERT_TRUE(ahead);
  // From 1.5 to the near side at 4 is 2.5; the trigger in between is left out by the last
  // argument.
  EXPECT_NEAR(ahead->distance, 2.5f, 1e-3f);
  EXPECT_NEAR(ahead->point.x, 4.0f, 1e-3f);
}

TEST_F(Physics2D, ZeroScaleColliderIsNeverHit) {
  BoxCollider2D& flat = box("flat", {0, 0, 0}, {2, 2});
  // A zero y scale leaves the box without area, so the query must skip it; restoring the scale
  // brings it back with no step between.
  flat.transform().set_local_scale({1, 0, 1});
  EXPECT_TRUE(world.overlap_point({0, 0}).empty());
  flat.transform().set_local_scale({1, 1, 1});
  EXPECT_EQ(world.overlap_point({0, 0}).size(), 1u);
}

TEST_F(Physics2D, TriggersBetweenStaticCollidersMovedByTransforms) {
  BoxCollider2D& zone = box("zone", {0, 0, 0}, {2, 2}, true);
  BoxCollider2D& item = box("item", {5, 0, 0});
  auto& recorder = zone.object().add_component<ContactRecorder>();
  auto& item_recorder = item.object().add_component<ContactRecorder>();
  steps(2);
  // A scripted path: in for three steps, then out.
  for (float x : {0.5f, 0.0f, -0.5f, 5.0f, 5.0f}) {
    // The zone spans -1 to 1 and the item is one unit wide, so it overlaps at 0.5, 0 and -0.5: one
    // enter, then two stays. Moving to 5 gives the exit, and the repeated 5 shows that it comes
    // once.
    item.transform().set_position({x, 0, 0});
    steps(1);
  }
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"trigger enter item", "trigger stay item", "trigger stay item",
                                                     "trigger exit item"}));
  EXPECT_EQ(item_recorder.count("trigger enter zone"), 1);

  item.transform().set_position({0, 0, 0});
  steps(2);
  recorder.log.clear();
  // Disabling an overlapping collider ends the contact just as moving it away does. The object
  // still lives, so the exit can name it.
  item.set_enabled(false);
  steps(2);
  EXPECT_EQ(recorder.log, std::vector<std::string>{"trigger exit item"});

  item.set_enabled(true);
  steps(1);
  recorder.log.clear();
  engine.destroy(item.object());  // at the end of the frame, after its step
  steps(2);
  // The first step still finds the item and logs a stay; by the second it is gone, and the exit
  // has no name to give.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"trigger stay item", "trigger exit <destroyed>"}));
}

TEST_F(Physics2D, FallingBoxCollidesWithFloorKinematicPairsDoNot) {
  box("floor", {0, -1, 0}, {10, 1});
  Body2D& falling = dynamic_box("falling", {0, 2, 0});
  auto& recorder = falling.object().add_component<ContactRecorder>();
  Body2D& a = dynamic_box("a", {20, 0, 0});
  Body2D& b = dynamic_box("b", {20.5f, 0, 0});
  // These two boxes overlap, being one wide and half a unit apart, so the empty log is due to
  // their body types and not to distance.
  a.body_type = b.body_type = BodyType2D::Kinematic;
  auto& kinematic_recorder = a.object().add_component<ContactRecorder>();
  steps(100);
  EXPECT_EQ(recorder.count("collision enter floor"), 1);
  EXPECT_GT(recorder.count("collision stay floor"), 0);
  // The floor's top is at -1 + 0.5 = -0.5, and half the box's height puts its centre at 0.
  EXPECT_NEAR(falling.transform().position().y, 0.0f, 0.05f);
  EXPECT_TRUE(kinematic_recorder.log.empty());
}

TEST_F(Physics2D, NoStepsAtTimeScaleZeroAndFixedStepsForLongFrames) {
  box("zone", {0, 0, 0}, {2, 2}, true).object().add_component<ContactRecorder>();
  box("item", {0, 0, 0});
  engine.step(0.02);
  const int before = world.step_count();
  engine.time().set_time_scale(0);
  steps(5);
  EXPECT_EQ(world.step_count(), before);
  engine.time().set_time_scale(1);
  engine.step(0.02);  // the scale applies from this frame
  const int at = world.step_count();
  // A third of a second is 16.67 steps, and only whole ones run.
  engine.step(1.0 / 3.0);
  EXPECT_EQ(world.step_count() - at, 16);  // 0.3333 s holds 16 steps of 0.02 s
}

TEST_F(Physics2D, TeleportKeepsVelocityAndDynamicBodiesWriteBack) {
  Body2D& body = dynamic_box("body", {0, 0, 3});
  body.gravity_scale = 0;
  steps(1);
  body.set_velocity({1, 0});
  steps(10);
  // Ten steps at one unit per second make 10 * 0.02 = 0.2.
  EXPECT_NEAR(body.transform().position().x, 0.2f, 1e-3f);
  // The simulation has no z, so writing the position back must keep the authored depth.
  EXPECT_EQ(body.transform().position().z, 3.0f);
  body.transform().set_position({10, 5, 3});
  steps(1);
  EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
  // The new position is taken up before the step moves the body: 10 + 0.02.
  EXPECT_NEAR(body.transform().position().x, 10.02f, 1e-3f);
  EXPECT_NEAR(body.transform().position().y, 5.0f, 1e-4f);
}

TEST_F(Physics2D, LayerMatrixLetsAFruitFallThroughTheDish) {
  BoxCollider2D& dish = box("dish", {0, 0, 0}, {4, 0.5f});
  dish.object().set_layer(8);
  box("jar", {0, -5, 0}, {4, 0.5f});
  Body2D& fruit = dynamic_box("fruit", {0, 1, 0}, {0.5f, 0.5f});
  fruit.object().set_layer(9);
  // The fruit starts on layer 9, so this pair does not concern it yet. It rests on the dish at
  // 0.25 + 0.25 = 0.5.
  world.settings().set_layers_collide(0, 8, false);
  steps(60);
  EXPECT_NEAR(fruit.transform().position().y, 0.5f, 0.05f);  // resting on the dish
  // The fruit is already at rest here, so the existing contact must be dropped too. It then lands
  // on the jar at -5 + 0.25 + 0.25 = -4.5.
  fruit.object().set_layer(0);
  steps(120);
  EXPECT_NEAR(fruit.transform().position().y, -4.5f, 0.05f);  // in the jar
}

TEST_F(Physics2D, TippedContainerDropsItsChildren) {
  SceneObject& container = object("container", {0, 0, 0});
  auto& base = container.add_component<EdgeCollider2D>();
  // An open chain: a bottom at y 0 with a wall at each end and nothing across the top.
  base.points = {{-1, 1}, {-1, 0}, {1, 0}, {1, 1}};
  box("ground", {0, -6, 0}, {20, 1});
  std::vector<Body2D*> items;
  for (float x : {-0.5f, 0.5f}) {
    SceneObject& item = object("item", {x, 0.3f, 0}, &container.transform());
    item.add_component<BoxCollider2D>().size = {0.3f, 0.3f};
    items.push_back(&item.add_component<Body2D>());
  }
  steps(30);
  for (Body2D* item : items) EXPECT_GT(item->transform().position().y, 0.0f);
  for (int i = 1; i <= 50; ++i) {
    // Each turn is 3.6 degrees followed by a step, so the items meet the edges at every angle on
    // the way to upside down.
    container.transform().set_euler_angles({0, 0, 180.0f * static_cast<float>(i) / 50.0f});
    steps(1);
  }
  steps(100);
  // The ground's top is at -5.5, and half an item adds 0.15.
  for (Body2D* item : items) EXPECT_NEAR(item->transform().position().y, -5.35f, 0.1f);
}

TEST_F(Physics2D, GravityScaleImpulseAndPointEffector) {
  Body2D& bubble = dynamic_box("bubble", {0, 0, 0}, {0.5f, 0.5f});
  bubble.gravity_scale = -1;
  Body2D& ball = dynamic_box("ball", {10, 0, 0}, {0.5f, 0.5f});
  ball.gravity_scale = 0;
  ball.mass = 2;
  steps(20);
  EXPECT_GT(bubble.velocity().y, 0.0f);
  ball.add_force({4, 0}, ForceMode2D::Impulse);
  // An impulse of 4 on mass 2 changes the velocity by 2 at once, with no step between.
  EXPECT_NEAR(ball.velocity().x, 2.0f, 1e-4f);

  SceneObject& spoon = object("spoon", {30, 0, 0});
  auto& area = spoon.add_component<CircleCollider2D>();
  area.radius = 5;
  area.is_trigger = area.used_by_effector = true;
  auto& effector = spoon.add_component<PointEffector2D>();
  effector.force_magnitude = -29;
  // At x 33 the item is within the radius of 5 around 30. The negative magnitude pulls it towards
  // the centre, so its x velocity turns negative.
  Body2D& item = dynamic_box("item", {33, 0, 0}, {0.5f, 0.5f});
  item.gravity_scale = 0;
  steps(5);
  EXPECT_LT(item.velocity().x, -1.0f);
  effector.force_magnitude = 0;
  const Vector2 velocity = item.velocity();
  steps(5);
  // Without force or gravity the speed must hold, which shows that a changed magnitude acts on the
  // following steps.
  EXPECT_NEAR(item.velocity().x, velocity.x, 1e-4f);
}

TEST_F(Physics2D, BoundsFollowFieldsAtOnceAndCirclesFitTheirSprite) {
  BoxCollider2D& collider = box("box", {1, 2, 0});
  collider.size = {4, 2};
  collider.offset = {1, 0};
  // The centre is position plus offset, (1, 2) + (1, 0), and the extents are half the size.
  const Bounds bounds = collider.bounds();
  EXPECT_EQ(bounds.center, Vector3(2, 2, 0));
  EXPECT_EQ(bounds.extents, Vector3(2, 1, 0));

  SceneObject& fruit = object("fruit");
  auto texture = Texture::create(100, 50, "fruit");
  fruit.add_component<SpriteRenderer>().sprite = Sprite::create(texture, {0, 0, 100, 50});
  // The sprite is set first because the new circle takes its radius from it, by the longer side of
  // 100 px.
  auto& circle = fruit.add_component<CircleCollider2D>();
  EXPECT_FLOAT_EQ(circle.radius, 0.5f);  // 100 px at 100 px per unit: half a unit wide
  circle.radius *= 0.5f;
  EXPECT_EQ(circle.bounds().extents, Vector3(0.25f, 0.25f, 0));
}

TEST_F(Physics2D, PolygonBuiltAtRunTimeJoinsItsParentsBody) {
  SceneObject& parent = object("parent", {0, 3, 0});
  parent.add_component<Body2D>();
  SceneObject& piece = object("piece", {0, 3, 0}, &parent.transform());
  // The piece has no Body2D of its own, so its shape belongs to the parent's body and holds that
  // up.
  piece.add_component<PolygonCollider2D>().points = {{-1, -1}, {1, -1}, {0, 1}};
  box("floor", {0, -0.5f, 0}, {10, 1});
  steps(100);
  // The floor's top is at 0 and the polygon reaches 1 below its origin, so both objects rest at 1.
  EXPECT_NEAR(parent.transform().position().y, 1.0f, 0.05f);
  EXPECT_NEAR(piece.transform().position().y, 1.0f, 0.05f);
}

}  // namespace
}  // namespace engine::testing
