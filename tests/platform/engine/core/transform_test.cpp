/*
 * Checks the transform hierarchy: Euler angles and axis conventions, world pose across
 * reparenting, zero and mirrored scales, sibling order, lookup by path, and how activity and scene
 * membership follow the parent. The tests create objects through the fixture's engine, change
 * parents or local values, and read the derived world values back. Most expectations sit in
 * tables, and in some of them a row starts from the state the previous row left behind.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/math/matrix4x4.hpp"
#include "platform/engine/core/recorder.hpp"
#include "platform/engine/core/vector_near.hpp"

namespace engine::testing {
namespace {

class TransformTest : public ::testing::Test {
 protected:
  // Without a parent the object becomes a root of the active scene.
  Transform& make(const std::string& name, Transform* parent = nullptr) {
    return engine_.create_object(name, parent).transform();
  }
  static std::vector<std::string> child_names(const Transform& parent) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < parent.child_count(); ++i) out.push_back(parent.child(i).name());
    return out;
  }

  Engine engine_;
};

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360BothLocallyAndInTheWorld) {
  struct Row {
    Vector3 set;
    Vector3 read;
  };
  // Angles come back wrapped, so -30 reads as 330 and 400 as 40. An x of 200 lies past straight up
  // or down, so the same rotation is read as x = -20, that is 340, with y and z each turned by
  // 180.
  const Row rows[] = {
      {{0, 0, -30}, {0, 0, 330}},     {{0, 180, -10}, {0, 180, 350}}, {{200, 0, 0}, {340, 180, 180}},
      {{0, 50, 0}, {0, 50, 0}},       {{-90, 0, 0}, {270, 0, 0}},     {{30, 45, 60}, {30, 45, 60}},
      {{0, 360, 0}, {0, 0, 0}},       {{10, -20, 400}, {10, 340, 40}},
  };
  Transform& parent = make("Parent");
  parent.set_euler_angles({15, 70, -40});
  Transform& child = make("Child", &parent);
  Transform& root = make("Root");
  for (const Row& row : rows) {
    SCOPED_TRACE(text(row.set));
    root.set_local_euler_angles(row.set);
    EXPECT_TRUE(near(root.local_euler_angles(), row.read));
    EXPECT_TRUE(near(root.euler_angles(), row.read));
    // Under a rotated parent the world angles read back what was set.
    child.set_euler_angles(row.set);
    // The rotation passes through the parent's inverse and back, so rounding needs a wider
    // tolerance than at the root.
    EXPECT_TRUE(near(child.euler_angles(), row.read, 2e-3f));
  }
}

TEST_F(TransformTest, EulerAxesTurnTheBasisAsTheCoordinateConventionSays) {
  struct Row {
    Vector3 euler;
    Vector3 axis;
    Vector3 image;
  };
  // For {90, 90, 0} the x turn takes up to forward and the y turn then takes forward to right. In
  // the other order up would stay put in the y turn and end as forward.
  const Row rows[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      // z turns first, then x, then y.
      {{90, 90, 0}, Vector3::up(), Vector3::right()},
      {{0, 90, 90}, Vector3::right(), Vector3::up()},
  };
  Transform& t = make("T");
  for (const Row& row : rows) {
    SCOPED_TRACE(text(row.euler) + " on " + text(row.axis));
    t.set_euler_angles(row.euler);
    EXPECT_TRUE(near(t.transform_direction(row.axis), row.image));
    // The inverse direction must undo the turn, which pins the rotation both ways.
    EXPECT_TRUE(near(t.inverse_transform_direction(row.image), row.axis));
  }
  t.set_euler_angles({0, 90, 0});
  EXPECT_TRUE(near(t.forward(), Vector3::right()));
  EXPECT_TRUE(near(t.right(), Vector3::back()));
  EXPECT_TRUE(near(t.up(), Vector3::up()));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseUnderRotatedMirroredAndZeroScaleParents) {
  struct Row {
    const char* name;
    Vector3 parent_position, parent_euler, parent_scale;
    // What the child reads back; a zero scale axis cannot keep its part.
    Vector3 position, lossy_scale;
  };
  const Vector3 world_position{3, -1, 2};
  const Vector3 world_euler{10, 20, 30};
  // On a zero axis the child collapses onto the parent's own coordinate. With the parent at y = 5
  // and y scale 0, the child reads y = 5 instead of -1; with no scale at all it lands on the
  // parent's position.
  const Row rows[] = {
      {"rotated", {1, 2, 3}, {0, 0, 90}, {1, 1, 1}, world_position, {1, 1, 1}},
      {"rotated and scaled", {-4, 0, 1}, {30, 60, 0}, {2, 2, 2}, world_position, {1, 1, 1}},
      {"mirrored", {2, 0, 0}, {0, 0, 0}, {-1, 1, 1}, world_position, {1, 1, 1}},
      {"mirrored twice", {0, 1, 0}, {0, 90, 0}, {-1, -2, 1}, world_position, {1, 1, 1}},
      {"zero y scale", {0, 5, 0}, {0, 0, 0}, {1, 0, 1}, {3, 5, 2}, {1, 0, 1}},
      {"zero scale", {1, 1, 1}, {0, 45, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Transform& parent = make("Parent");
    parent.set_position(row.parent_position);
    parent.set_euler_angles(row.parent_euler);
    parent.set_local_scale(row.parent_scale);
    Transform& child = make("Child");
    child.set_position(world_position);
    child.set_euler_angles(world_euler);

    // Without a second argument the world pose is kept, so the local values are recomputed from
    // the parent's.
    child.set_parent(&parent);
    EXPECT_EQ(child.parent(), &parent);
    // Working out local values divides by the parent's scale; a zero axis must not leave infinity
    // or NaN in the child.
    EXPECT_TRUE(is_finite(child.local_position())) << text(child.local_position());
    EXPECT_TRUE(is_finite(child.local_scale())) << text(child.local_scale());
    EXPECT_TRUE(near(child.position(), row.position));
    // Rotation survives in each row, even where position and scale are lost.
    EXPECT_TRUE(near(child.euler_angles(), world_euler, 2e-3f));
    EXPECT_TRUE(near(child.lossy_scale(), row.lossy_scale));
    EXPECT_TRUE(is_finite(child.inverse_transform_point({7, 8, 9})));
    EXPECT_TRUE(is_finite(child.world_to_local_matrix().multiply_point({7, 8, 9})));

    // And back to the root: the pose it had (where the parent kept it).
    child.set_parent(nullptr);
    EXPECT_TRUE(near(child.position(), row.position));
    EXPECT_TRUE(near(child.lossy_scale(), row.lossy_scale));
  }
}

TEST_F(TransformTest, SetParentWithoutKeepingTheWorldPoseKeepsTheLocalOne) {
  Transform& parent = make("Parent");
  parent.set_position({10, 0, 0});
  parent.set_local_scale({2, 2, 2});
  Transform& child = make("Child");
  child.set_local_position({1, 2, 3});
  child.set_parent(&parent, false);
  EXPECT_TRUE(near(child.local_position(), {1, 2, 3}));
  // The untouched local position now goes through the parent: 10 + 2 * 1, 2 * 2 and 2 * 3.
  EXPECT_TRUE(near(child.position(), {12, 4, 6}));
  EXPECT_TRUE(near(child.lossy_scale(), {2, 2, 2}));
}

TEST_F(TransformTest, InverseTransformUnderAParentWithAZeroScaleAxisStaysFinite) {
  Transform& parent = make("Parent");
  parent.set_position({1, 1, 1});
  parent.set_local_scale({2, 0, 1});
  Transform& child = make("Child", &parent);
  child.set_local_position({1, 0, 0});

  EXPECT_TRUE(near(child.position(), {3, 1, 1}));
  // A zero axis inverts to 0 rather than dividing. The offset from the child at (3, 1, 1) is (2,
  // 6, 3); over the scale (2, 0, 1) that gives (1, 0, 3).
  EXPECT_TRUE(near(child.inverse_transform_point({5, 7, 4}), {1, 0, 3}));
  // A vector ignores position, so (4, 7, -2) is just divided by the scale, with 0 for y.
  EXPECT_TRUE(near(child.inverse_transform_vector({4, 7, -2}), {2, 0, -2}));
  EXPECT_TRUE(near(parent.inverse_transform_point({5, 7, 4}), {2, 0, 3}));
  EXPECT_TRUE(near(child.world_to_local_matrix().multiply_point({5, 7, 4}), {1, 0, 3}));
  // The axes that have scale survive a round trip.
  EXPECT_TRUE(near(child.transform_point(child.inverse_transform_point({5, 7, 4})), {5, 1, 4}));
}

TEST_F(TransformTest, LossyScaleIsTheProductOfLocalScalesWhateverTheRotations) {
  Transform& a = make("A");
  a.set_local_scale({2, 2, 2});
  Transform& b = make("B", &a);
  b.set_local_scale({1, 3, 1});
  b.set_local_euler_angles({0, 0, 90});
  Transform& c = make("C", &b);
  c.set_local_scale({0.5f, 1, -1});
  // Per axis: 2 * 1 * 0.5 = 1, 2 * 3 * 1 = 6 and 2 * 1 * -1 = -2. B's quarter turn about z does
  // not swap x and y.
  EXPECT_TRUE(near(c.lossy_scale(), {1, 6, -2}));
  EXPECT_TRUE(near(c.local_scale(), {0.5f, 1, -1}));
}

TEST_F(TransformTest, SiblingIndexMovesReorderChildrenAndRoots) {
  struct Row {
    const char* moved;
    int index;  // -1: first sibling, 1000: last sibling, else set_sibling_index
    std::vector<std::string> order;
  };
  // Rows run in sequence on the same children, so each order builds on the one before. Indices out
  // of range are clamped: 99 puts B last and -7 puts D first. The values -1 and 1000 are markers
  // for the loop below and do not reach set_sibling_index.
  const Row rows[] = {
      {"C", 0, {"C", "A", "B", "D"}},   {"C", 2, {"A", "B", "C", "D"}}, {"A", 1000, {"B", "C", "D", "A"}},
      {"A", -1, {"A", "B", "C", "D"}},  {"B", 99, {"A", "C", "D", "B"}}, {"D", -7, {"D", "A", "C", "B"}},
      {"C", 3, {"D", "A", "B", "C"}},
  };
  Transform& parent = make("Parent");
  for (const char* name : {"A", "B", "C", "D"}) make(name, &parent);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.moved) + " to " + std::to_string(row.index));
    Transform& moved = *parent.find(row.moved);
    if (row.index == -1) {
      moved.set_as_first_sibling();
    } else if (row.index == 1000) {
      moved.set_as_last_sibling();
    } else {
      moved.set_sibling_index(row.index);
    }
    EXPECT_EQ(child_names(parent), row.order);
    // The index a child reports must agree with its place in the parent after each move, for the
    // siblings that shifted as well.
    for (std::size_t i = 0; i < row.order.size(); ++i) EXPECT_EQ(parent.child(i).sibling_index(), static_cast<int>(i));
  }
  // Four children give valid indices 0 to 3.
  EXPECT_THROW(parent.child(4), IndexOutOfRangeError);

  // Roots of the scene move the same way, and the finds follow the order.
  Transform& other = make("Parent");
  other.object().set_tag("Tagged");
  parent.object().set_tag("Tagged");
  // Both roots share name and tag, so the result depends on root order alone; parent was created
  // first and comes first.
  EXPECT_EQ(engine_.find_with_tag("Tagged"), &parent.object());
  other.set_as_first_sibling();
  EXPECT_EQ(other.sibling_index(), 0);
  EXPECT_EQ(engine_.find_with_tag("Tagged"), &other.object());
  EXPECT_EQ(engine_.find("Parent"), &other.object());
}

TEST_F(TransformTest, FindChildByNameAndPathSeesInactiveChildrenAndOnlyDirectOnes) {
  Transform& root = make("Root");
  Transform& a = make("a", &root);
  Transform& second_a = make("a", &root);
  Transform& b = make("b", &a);
  Transform& c = make("c", &b);
  Transform& d = make("d", &second_a);
  b.object().set_active(false);

  struct Row {
    const char* path;
    Transform* found;
  };
  // Each path segment is matched against direct children only, so b and c are not found from the
  // root by bare name. An empty path finds nothing.
  const Row rows[] = {
      {"a", &a},        {"a/b", &b},      {"a/b/c", &c}, {"b", nullptr},  {"c", nullptr},
      {"a/d", nullptr},  // the first "a" is taken; no backtracking to the second
      {"a/b/x", nullptr}, {"x/b", nullptr}, {"", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(root.find(row.path), row.found);
  }
  EXPECT_EQ(second_a.find("d"), &d);
  EXPECT_TRUE(c.is_child_of(root));
  // A transform counts as a child of itself, which matters to code that uses this to detect
  // cycles.
  EXPECT_TRUE(c.is_child_of(c));
  EXPECT_FALSE(root.is_child_of(c));
  EXPECT_EQ(&c.root(), &root);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesAndBackActivates) {
  CallLog log;
  Transform& hidden = make("Hidden");
  hidden.object().set_active(false);
  Transform& x = make("X");
  x.object().add_component<Recorder>(&log, "r");
  Transform& y = make("Y", &x);
  y.object().add_component<Recorder>(&log, "r");
  // Drops what adding the recorders logged, so the next check sees the reparenting alone.
  log.clear();

  x.set_parent(&hidden);
  // The parent's component is told before the child's, both when disabling and when enabling.
  EXPECT_EQ(log, (CallLog{"X.r.disable", "Y.r.disable"}));
  // Reparenting leaves the object's own flag alone; the hierarchy state alone changes, and that is
  // why moving back can restore it.
  EXPECT_TRUE(x.object().active_self());
  EXPECT_FALSE(x.object().active_in_hierarchy());
  EXPECT_FALSE(y.object().active_in_hierarchy());
  log.clear();

  x.set_parent(nullptr);
  EXPECT_EQ(log, (CallLog{"X.r.enable", "Y.r.enable"}));
  EXPECT_TRUE(y.object().active_in_hierarchy());
  log.clear();

  // An object that was never active gets its creation when it moves out.
  Transform& late = make("Late", &hidden);
  late.object().add_component<Recorder>(&log, "r");
  // Under the inactive parent the component has been added but not yet awakened.
  EXPECT_TRUE(log.empty());
  late.set_parent(&x);
  EXPECT_EQ(log, (CallLog{"Late.r.awake", "Late.r.enable"}));
}

TEST_F(TransformTest, PersistentObjectReparentedUnderASceneObjectReturnsToThatScene) {
  Transform& kept = make("Kept");
  Transform& kept_child = make("KeptChild", &kept);
  // The mark moves the whole subtree into the persistent scene, though it is given for the root
  // object.
  engine_.dont_destroy_on_load(kept.object());
  EXPECT_TRUE(kept_child.object().scene().is_persistent());

  Transform& holder = make("Holder");
  kept.set_parent(&holder);
  EXPECT_EQ(kept.object().scene(), engine_.active_scene());
  EXPECT_EQ(kept_child.object().scene(), engine_.active_scene());
  // Kept must also leave the root list of the persistent scene, or it would belong to two scenes
  // at once.
  EXPECT_EQ(engine_.persistent_scene().root_count(), 0u);

  // Un-parenting keeps it in the scene it is in now.
  kept.set_parent(nullptr);
  EXPECT_EQ(kept.object().scene(), engine_.active_scene());
  // The two roots are Holder and Kept; KeptChild stays below Kept.
  EXPECT_EQ(engine_.active_scene().root_count(), 2u);
  EXPECT_EQ(engine_.find("/Kept/KeptChild"), &kept_child.object());
}

}  // namespace
}  // namespace engine::testing
