/*
 * Casts rays through a physics world and checks which collider is struck, where and how far away.
 * Each test fills a fresh fixture engine and then queries the world with no engine step in
 * between, so a new, rescaled, disabled or removed collider has to count in the very next query.
 * The shared ray starts at z -10 and runs along +z, which makes the expected depths simple sums.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "engine/physics3d/physics_world_3d.hpp"

namespace engine {
namespace {

struct Raycast3D : ::testing::Test {
  Engine engine;
  PhysicsWorld3D& world = physics_world_3d(engine);
  const Ray down_the_view{{0, 0, -10}, {0, 0, 1}};

  BoxCollider3D& box(const char* name, Vector3 position, Vector3 scale = {1, 1, 1}) {
    SceneObject& object = engine.create_object(name);
    object.transform().set_position(position);
    object.transform().set_local_scale(scale);
    return object.add_component<BoxCollider3D>();
  }
};

TEST_F(Raycast3D, NearestOfTwoBoxesWithHitPoint) {
  box("far", {0, 0, 5});
  box("near", {0, 0, 1});
  const auto hit = world.raycast(down_the_view);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "near");
  // The near box spans z 0.5 to 1.5, so the ray from z -10 meets it after 10.5 units.
  EXPECT_NEAR(hit->distance, 10.5f, 1e-4f);
  EXPECT_EQ(hit->point, Vector3(0, 0, 0.5f));
  EXPECT_EQ(world.raycast_all(down_the_view).size(), 2u);
}

TEST_F(Raycast3D, RotatedBoxHitPoint) {
  BoxCollider3D& rotated = box("rotated", {0, 0, 0});
  rotated.size = {2, 2, 2};
  rotated.transform().set_euler_angles({0, 45, 0});
  const auto hit = world.raycast(down_the_view);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, -std::sqrt(2.0f), 1e-4f);  // the front edge of the turned cube
}

TEST_F(Raycast3D, FlatBoxesAndDisabledBoxes) {
  struct Case {
    const char* name;
    Vector3 scale;
    bool enabled;
    bool hit;
  };
  // One flat axis still leaves a face across the ray, hit at z 2; a second flat axis reduces the
  // box to a line, which does not count as a hit.
  const Case cases[] = {
      {"thin along the view", {1, 1, 0}, true, true},
      {"two flat axes", {1, 0, 0}, true, false},
      {"disabled", {1, 1, 1}, false, false},
  };
  for (const Case& c : cases) {
    BoxCollider3D& collider = box(c.name, {0, 0, 2}, c.scale);
    collider.set_enabled(c.enabled);
    const auto hit = world.raycast(down_the_view);
    EXPECT_EQ(hit.has_value(), c.hit) << c.name;
    if (hit) {
      EXPECT_NEAR(hit->point.z, 2.0f, 1e-4f) << c.name;
    }
    // Removed at once, so the next row's box stands alone at the same spot.
    engine.destroy_immediate(collider.object());
    EXPECT_FALSE(world.raycast(down_the_view)) << c.name;
  }
}

TEST_F(Raycast3D, SphereHitAndLayerMask) {
  SceneObject& object = engine.create_object("ball");
  object.transform().set_local_scale({2, 2, 2});
  object.add_component<SphereCollider3D>();
  const auto hit = world.raycast(down_the_view);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, -1.0f, 1e-4f);
  object.set_layer(3);
  // Clearing bit 3 leaves out the ball's new layer, though the ray still passes through it.
  EXPECT_FALSE(world.raycast(down_the_view, 100.0f, ~(1u << 3)));
}

}  // namespace
}  // namespace engine
