/*
 * Drives pointer callbacks from injected input and checks which object receives them, in what
 * order and on which frame. Input is injected at world points mapped to the screen, an engine step
 * delivers it, and recorders on the objects append lines to one shared log that the tests take and
 * compare. One table covers how a single winner is picked among overlapping colliders; the other
 * tests follow a press through drag, release, click and hover.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "pointer_fixture.hpp"

namespace engine::testing {
namespace {

// Kept apart from ::testing::Test, which is abstract, so that the pick table can create a fresh
// scene for each row as a plain local.
struct PointerScene : PointerFixture {
  std::vector<std::string> press_and_release_at(Vector2 world) {
    // Drops lines from earlier frames, so the result holds just what this tap caused.
    take_log();
    inject.tap(screen(world));
    frame();
    return take_log();
  }
  std::string winner_at(Vector2 world) {
    const auto lines = press_and_release_at(world);
    if (lines.empty()) return "none";
    const std::string& first = lines.front();
    // Cuts out what lies between the first and last space, so names may hold spaces themselves: in
    // "12 front layer down" the spaces at 2 and 14 give 11 characters from index 3.
    return first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
  }
};

struct PointerCallbacks : PointerScene, ::testing::Test {};

TEST_F(PointerCallbacks, PickTable) {
  struct Case {
    const char* name;
    std::function<void(PointerScene&)> build;
    const char* winner;
  };
  const std::vector<Case> cases = {
      {"nearer z", [](PointerScene& f) { f.button("back", {0, 0, 1}); f.button("front", {0, 0, 0.5f}); }, "front"},
      {"lower piece wins (z = y/100)",
       [](PointerScene& f) {
         f.button("upper", {0, 0.5f, 0.005f});
         f.button("lower", {0, -0.5f, -0.005f});
       },
       "lower"},
      {"sorting layer",
       [](PointerScene& f) {
         f.renderer_on(f.button("front layer", {0, 0, 0}), 1, 0);
         f.renderer_on(f.button("default layer", {0, 0, 0}), 0, 50);
       },
       "front layer"},
      {"sorting order",
       [](PointerScene& f) {
         f.renderer_on(f.button("high", {0, 0, 0}), 0, 5);
         f.renderer_on(f.button("low", {0, 0, 0}), 0, 1);
       },
       "high"},
      {"renderer beats none",
       [](PointerScene& f) {
         f.renderer_on(f.button("drawn", {0, 0, 0}), 0, -100);
         f.button("bare", {0, 0, 0});
       },
       "drawn"},
      {"latest created", [](PointerScene& f) { f.button("first", {0, 0, 0}); f.button("second", {0, 0, 0}); },
       "second"},
      {"bubble inside its parent's trigger",
       [](PointerScene& f) {
         BoxCollider2D& top = f.button("top", {0, 0, 0}, {6, 6});
         top.is_trigger = true;
         SceneObject& bubble = f.engine.create_object("bubble", &top.transform());
         bubble.add_component<CircleCollider2D>().radius = 0.5f;
         bubble.add_component<PointerRecorder>().log = f.log;
       },
       "bubble"},
      {"disabled, zero scale and inactive never hit",
       [](PointerScene& f) {
         f.button("under", {0, 0, 1});
         f.button("disabled", {0, 0, 0}).set_enabled(false);
         f.button("flat", {0, 0, 0}).transform().set_local_scale({0, 1, 1});
         f.button("inactive", {0, 0, 0}).object().set_active(false);
       },
       "under"},
      {"3D box nearer than a sprite",
       [](PointerScene& f) {
         f.button("sprite", {0, 0, 0});
         SceneObject& cube = f.engine.create_object("cube");
         cube.transform().set_position({0, 0, -2});
         cube.add_component<BoxCollider3D>();
         cube.add_component<PointerRecorder>().log = f.log;
       },
       "cube"},
  };
  for (const Case& c : cases) {
    PointerScene fixture;
    c.build(fixture);
    EXPECT_EQ(fixture.winner_at({0, 0}), c.winner) << c.name;
  }
}

TEST_F(PointerCallbacks, DragEveryHeldFrameAndUpWithoutClickAway) {
  button("knife", {0, 0, 0});
  frame();
  inject.press(screen({0, 0}));
  frame();
  const int pressed = frame_count();
  inject.move(screen({5, 0}));  // off the collider, then still
  frame();
  frame();
  inject.release(screen({5, 0}));
  frame();
  // Builds an expected line by its offset from the press frame. The press frame logs no drag, the
  // two held frames log one each even when the pointer is still, and the release frame logs up
  // alone.
  const auto f = [&](int offset, const char* what) { return fmt::format("{} knife {}", pressed + offset, what); };
  EXPECT_EQ(take_log(), (std::vector<std::string>{f(0, "down"), f(0, "enter"), f(1, "drag"), f(1, "exit"),
                                                   f(2, "drag"), f(3, "up")}));

  inject.press(screen({0, 0}));
  frame();
  inject.move(screen({5, 0}));
  frame();
  // Half a unit from the centre is back inside the 2 by 2 collider, so this release clicks despite
  // the trip outside.
  inject.release(screen({0.5f, 0}));
  frame();
  const auto lines = take_log();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.ends_with("click"); }), 1);
  // Hover changes are reported after the button callbacks, so re-entering on the release frame is
  // logged last.
  EXPECT_TRUE(lines.back().ends_with("knife enter"));
}

TEST_F(PointerCallbacks, PressAndReleaseInOneFrameClicksWithoutDragEvenWhenPaused) {
  button("pizza", {0, 0, 0});
  engine.time().set_time_scale(0);
  frame();
  // The tap puts press and release before a single step, so all four lines carry one frame number;
  // a time scale of 0 must not hold them back.
  const auto lines = press_and_release_at({0, 0});
  const int now = frame_count();
  EXPECT_EQ(lines, (std::vector<std::string>{fmt::format("{} pizza down", now), fmt::format("{} pizza up", now),
                                             fmt::format("{} pizza click", now), fmt::format("{} pizza enter", now)}));
}

TEST_F(PointerCallbacks, DestroyingThePressedObjectEndsItsCallbacks) {
  BoxCollider2D& dough = button("dough", {0, 0, 0});
  frame();
  inject.press(screen({0, 0}));
  frame();
  engine.destroy(dough.object());
  frame();
  // Lines from the frame of the destruction are dropped unread; the later frames must stay silent,
  // including the one with the release.
  take_log();
  frame();
  inject.release(screen({0, 0}));
  frame();
  EXPECT_TRUE(take_log().empty());
}

}  // namespace
}  // namespace engine::testing
