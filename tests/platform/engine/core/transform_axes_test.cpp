/*
 * Checks set_right and set_up, which rotate a transform so that its local X or Y axis points along
 * a given vector. ExpectTurns applies one setter to a fresh object with a known tilted rotation
 * and compares the resulting axes and Euler angles with a table row. Starting tilted shows that
 * the result does not build on the old rotation, except for a zero vector.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/transform_axes.hpp"
#include "platform/engine/core/vector_near.hpp"

namespace engine::testing {
namespace {

struct AxisRow {
  Vector3 v;
  Vector3 right;
  Vector3 up;
  Vector3 euler;
};

// A zero v keeps the rotation the object had.
constexpr Vector3 kStartEuler{10, 20, 30};

void ExpectTurns(Engine& engine, void (*set_axis)(Transform&, const Vector3&), const AxisRow& row) {
  Transform& transform = engine.create_object("turned").transform();
  transform.set_euler_angles(kStartEuler);
  set_axis(transform, row.v);
  SCOPED_TRACE(text(row.v));
  EXPECT_TRUE(near(transform.right(), row.right));
  EXPECT_TRUE(near(transform.up(), row.up));
  EXPECT_TRUE(near(transform.euler_angles(), row.euler, 0.01f));
}

// The square root of one half, the components of a unit vector at 45 degrees.
constexpr float kHalf = 0.70710677f;

TEST(TransformAxes, SetRightTurnsWorldXOntoTheVectorAndAboutYWhenOpposite) {
  Engine engine;
  // Supplies the expected values for the zero row as the engine itself reads them back.
  Transform& start = engine.create_object("start").transform();
  start.set_euler_angles(kStartEuler);
  // The length of v does not matter, as -3 shows. For that opposite vector up stays +Y, which a
  // half turn about Z would have flipped.
  const AxisRow rows[] = {
      {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
      {{-3, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 180, 0}},
      {{0, 1, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 90}},
      {{0, -1, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 270}},
      {{1, 1, 0}, {kHalf, kHalf, 0}, {-kHalf, kHalf, 0}, {0, 0, 45}},
      {{0, 0, 0}, start.right(), start.up(), start.euler_angles()},
  };
  for (const AxisRow& row : rows) ExpectTurns(engine, &set_right, row);
}

TEST(TransformAxes, SetUpTurnsWorldYOntoTheVectorAndAboutZWhenOpposite) {
  Engine engine;
  Transform& start = engine.create_object("start").transform();
  start.set_euler_angles(kStartEuler);
  // For the opposite vector the half turn is about Z, so right flips too. A length of 1e-9 counts
  // as zero and leaves the rotation alone.
  const AxisRow rows[] = {
      {{1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 270}},
      {{-1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 90}},
      {{0, 2, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
      {{0, -1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 180}},
      {{1, 1, 0}, {kHalf, -kHalf, 0}, {kHalf, kHalf, 0}, {0, 0, 315}},
      {{1e-9f, 0, 0}, start.right(), start.up(), start.euler_angles()},
  };
  for (const AxisRow& row : rows) ExpectTurns(engine, &set_up, row);
}

}  // namespace
}  // namespace engine::testing
