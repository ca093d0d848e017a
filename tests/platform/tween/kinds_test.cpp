/*
 * Starts tweens on transforms, a custom component and plain variables, advances the engine by
 * whole frames and reads back what was written. The expected numbers rest on a default step of a
 * quarter second, so step(2) is half of a one-second tween and step(4) all of it. Linear easing is
 * set nearly throughout to keep the expected values plain interpolation. Several tests change the
 * target or the aim between creating a tween and reading it, to pin down when start values are
 * captured.
 */
#include <functional>

#include "platform/tween/tween_fixture.hpp"

namespace engine::tw::testing {
namespace {

// A component with a colour, tweened through the generic property builder
// the way a renderer's colour tween plugs in.
struct Tint : Component {
  Color color = Color::white();
};

// Both callbacks cast the Component down to Tint without a check, so this property may only be
// used with a Tint target. tint() keeps to that by taking a Ref<Tint>.
const Property kTint{"tint", 4, [](Component& c) { return TweenValue(static_cast<Tint&>(c).color); },
                     [](Component& c, const TweenValue& v) { static_cast<Tint&>(c).color = v.color(); }};

Tween tint(const Ref<Tint>& target, Color to, float duration) { return property(target, kTint, to, duration); }

// A failure is reported at the lines in here and not at the caller, so the text in what is needed
// to tell which check failed.
void expect_vector(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

using KindsTest = TweenTest;

TEST_F(KindsTest, EachKindWritesItsPropertyAtHalfTimeAndAtTheEnd) {
  struct Case {
    const char* name;
    std::function<Tween(const Ref<Transform>&)> make;
    // Picks world or local space for the check. The parent's offset of 10 keeps the two apart:
    // move_x to 15 runs from world 11 and is at 13 halfway, while local_move_x to 5 runs from 1
    // and is at 3.
    Vector3 (Transform::*read)() const;
    Vector3 half;
    Vector3 end;
  };
  // Every object starts at local (1, 2, 0) under a parent at world (10, 0, 0).
  const Case cases[] = {
      {"move", [](auto& t) { return move(t, {13, 6, 0}, 1); }, &Transform::position, {12, 4, 0}, {13, 6, 0}},
      {"move_x", [](auto& t) { return move_x(t, 15, 1); }, &Transform::position, {13, 2, 0}, {15, 2, 0}},
      {"move_y", [](auto& t) { return move_y(t, 4, 1); }, &Transform::position, {11, 3, 0}, {11, 4, 0}},
      {"local_move", [](auto& t) { return local_move(t, {3, 0, 2}, 1); }, &Transform::local_position,
       {2, 1, 1}, {3, 0, 2}},
      {"local_move_x", [](auto& t) { return local_move_x(t, 5, 1); }, &Transform::local_position, {3, 2, 0},
       {5, 2, 0}},
      {"local_move_y", [](auto& t) { return local_move_y(t, -2, 1); }, &Transform::local_position, {1, 0, 0},
       {1, -2, 0}},
      {"scale uniform", [](auto& t) { return scale(t, 3.0f, 1); }, &Transform::local_scale, {2, 2, 2}, {3, 3, 3}},
      {"scale per axis", [](auto& t) { return scale(t, Vector3{2, 5, 1}, 1); }, &Transform::local_scale,
       {1.5f, 3, 1}, {2, 5, 1}},
  };
  Transform& parent = object("Parent", {10, 0, 0});
  for (const Case& c : cases) {
    Transform& t = object(c.name, {}, &parent);
    // Placed before the tween is made, so the motion starts from here. Local (1, 2, 0) is world
    // (11, 2, 0), which puts a move to (13, 6, 0) at (12, 4, 0) after half the time.
    t.set_local_position({1, 2, 0});
    c.make(ref(t)).ease(Ease::Linear);
    step(2);
    expect_vector((t.*c.read)(), c.half, std::string(c.name) + " at half time");
    step(2);
    expect_vector((t.*c.read)(), c.end, std::string(c.name) + " at the end");
  }
}

// Compares along the circle, so a reading of 359.999 counts as close to 0. A plain difference
// would fail the rows that end on a full turn.
float angle_gap(float a, float b) { return std::fabs(mathf::delta_angle(a, b)); }

TEST_F(KindsTest, RotationsGoTheShortestWayOrBeyond360) {
  struct Case {
    const char* name;
    float from;
    float to;
    float duration;
    RotateMode mode;
    float after_first_frame;  // as read back, in [0, 360)
    float at_end;
  };
  // The first frame covers a quarter of a one-second turn: 350 to 10 is +20 degrees the short way,
  // so 355. With Beyond360, -720 gives -180, read back as 180. The long row turns 180 degrees a
  // second, so one frame is -45, read back as 315.
  const Case cases[] = {
      {"350 to 10 through 360", 350, 10, 1, RotateMode::Shortest, 355, 10},
      {"10 to 350 through 0", 10, 350, 1, RotateMode::Shortest, 5, 350},
      {"0 to 180 goes positive", 0, 180, 1, RotateMode::Shortest, 45, 180},
      {"0 to -720 shortest stays", 0, -720, 1, RotateMode::Shortest, 0, 0},
      {"0 to -720 turns twice", 0, -720, 1, RotateMode::Beyond360, 180, 0},
      {"0 to -17280 turns 48 times", 0, -17280, 96, RotateMode::Beyond360, 315, 0},
  };
  for (const Case& c : cases) {
    Transform& t = object(c.name);
    t.set_euler_angles({0, 0, c.from});
    rotate(ref(t), {0, 0, c.to}, c.duration, c.mode).ease(Ease::Linear);
    step();
    EXPECT_LT(angle_gap(t.euler_angles().z, c.after_first_frame), 1e-2f) << c.name;
    // One frame has already run, so this goes a frame past the end, and the final angle must still
    // hold then.
    step(static_cast<int>(c.duration / kDt));
    EXPECT_LT(angle_gap(t.euler_angles().z, c.at_end), 1e-2f) << c.name;
  }
}

TEST_F(KindsTest, WorldAndLocalRotationUnderARotatedParent) {
  Transform& parent = object("Parent");
  parent.set_euler_angles({0, 0, 90});
  Transform& world = object("World", {}, &parent);
  Transform& local = object("Local", {}, &parent);
  // The two tweens are chosen to meet at the same pose. World 90 to 180 is 135 halfway, which is
  // 45 under the parent's 90; local 0 to 90 is 45 halfway, which is 135 in the world.
  rotate(ref(world), {0, 0, 180}, 1).ease(Ease::Linear);
  local_rotate(ref(local), {0, 0, 90}, 1).ease(Ease::Linear);
  step(2);
  EXPECT_LT(angle_gap(world.euler_angles().z, 135), 1e-2f);
  EXPECT_LT(angle_gap(world.local_euler_angles().z, 45), 1e-2f);
  EXPECT_LT(angle_gap(local.local_euler_angles().z, 45), 1e-2f);
  EXPECT_LT(angle_gap(local.euler_angles().z, 135), 1e-2f);
}

TEST_F(KindsTest, RotateToAnotherTransformTakesItsRotationAtStart) {
  Transform& t = object("T");
  Transform& aim = object("Aim");
  aim.set_euler_angles({0, 0, -90});  // reads 270: the shortest way from 0 is -90
  rotate_to(ref(t), ref(aim), 1).ease(Ease::Linear);
  step(2);
  // The tween has taken its end value by now, so it still finishes at -90, read as 270, and not at
  // 10.
  aim.set_euler_angles({0, 0, 10});  // later changes of the aim do not count
  EXPECT_LT(angle_gap(t.euler_angles().z, 315), 1e-2f);
  step(2);
  EXPECT_LT(angle_gap(t.euler_angles().z, 270), 1e-2f);
}

TEST_F(KindsTest, RelativeFromAndSnapping) {
  Transform& a = object("A", {1, 0, 0});
  // With relative() the 2 is an offset: the motion runs from 1 to 3 and reads 1.5 after a quarter
  // of the time.
  local_move_x(ref(a), 2, 1).relative().ease(Ease::Linear);
  Transform& b = object("B");
  // Snapping rounds what is written, at the end too: 2.6 and -1.6 finish as 3 and -2, not at the
  // values asked for.
  move(ref(b), {2.6f, -1.6f, 0}, 1).snapping().ease(Ease::Linear);
  Tint& tinted = engine.create_object("Tinted").add_component<Tint>();
  tint(tinted.ref_as<Tint>(), Color::black(), 1).from(Color::red()).ease(Ease::Linear);
  step();
  EXPECT_FLOAT_EQ(a.local_position().x, 1.5f);
  expect_vector(b.position(), {1, 0, 0}, "snapped 0.65, -0.4");
  EXPECT_FLOAT_EQ(tinted.color.r, 0.75f);
  EXPECT_FLOAT_EQ(tinted.color.a, 1.0f);
  step(3);
  EXPECT_FLOAT_EQ(a.local_position().x, 3.0f);
  expect_vector(b.position(), {3, -2, 0}, "snapped end");
  EXPECT_EQ(tinted.color, Color::black());
}

TEST_F(KindsTest, GetterSetterAndVirtualFloats) {
  float value = 2;
  to([&value] { return value; }, [&value](float v) { value = v; }, 6, 1).ease(Ease::Linear);
  std::vector<float> seen;
  // Lasts two frames, so the setter sees 0.5 and then 1; the start value 0 is not written on its
  // own.
  virtual_float(0, 1, 0.5f, [&seen](float v) { seen.push_back(v); }).ease(Ease::Linear);
  step(2);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(KindsTest, SpeedBasedDurationComesFromTheDistanceAtStart) {
  Transform& t = object("T", {1, 0, 0});
  // With speed_based() the 2 is units per second, not seconds, and the duration is worked out when
  // the delay is over. From y = -1 to 3 that is 4 / 2 = 2 seconds, where the position at creation
  // would have given 1.5.
  const Tween tween = move(ref(t), {1, 3, 0}, 2).speed_based().delay(0.25f).ease(Ease::Linear);
  t.set_position({1, -1, 0});  // moved before the start: 4 units at 2 per second
  step(2);
  // Half a second has passed, of which the delay took 0.25, so the target has moved 0.25 * 2 = 0.5
  // units, from -1 to -0.5.
  EXPECT_FLOAT_EQ(tween.duration(), 2.0f);
  expect_vector(t.position(), {1, -0.5f, 0}, "after a quarter second of motion");
}

TEST_F(KindsTest, DefaultEaseIsOutQuadAndSettable) {
  EXPECT_EQ(default_ease(), Ease::OutQuad);
  Transform& a = object("A");
  move_x(ref(a), 1, 1);
  // Affects only tweens made afterwards: a keeps OutQuad and is at 0.75 halfway, while b takes
  // InQuad and is at 0.25.
  set_default_ease(Ease::InQuad);
  Transform& b = object("B");
  move_x(ref(b), 1, 1);
  step(2);
  EXPECT_FLOAT_EQ(a.position().x, 0.75f);
  EXPECT_FLOAT_EQ(b.position().x, 0.25f);
}

TEST_F(KindsTest, TargetsAreDistinctPerComponent) {
  Transform& t = object("Both");
  Tint& tinted = t.object().add_component<Tint>();
  const Tween moving = move_x(ref(t), 4, 1);
  const Tween tinting = tint(tinted.ref_as<Tint>(), Color::black(), 1);
  // The target is the component, not the scene object it sits on, so killing the Transform's
  // tweens leaves the Tint's running. The return value is the number killed.
  EXPECT_EQ(kill_target(ref(t)), 1);
  EXPECT_FALSE(moving.is_active());
  EXPECT_TRUE(tinting.is_active());
  step(4);
  EXPECT_EQ(tinted.color, Color::black());
}

}  // namespace
}  // namespace engine::tw::testing
