/*
 * Feeds injected pointer presses, moves and releases through the engine and checks which gestures
 * the recognizer raises. The fixture subscribes to the recognizer's events and turns each one into
 * a line of text, so a test compares sequences of strings. Input takes effect only when the engine
 * is stepped, and the length of those steps decides between taps, drags and swipes. Other tests
 * cover the direction maths alone, the picking of objects, the test for UI under the pointer, and
 * handlers that change subscriptions or throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "gestures/gesture_recognizer.hpp"

namespace engine::gestures {
namespace {

// A 160x90 screen under an orthographic camera at z -10 (16 px per unit);
// gestures are logged by kind with the picked object's name.
struct GestureFixture : ::testing::Test {
  Engine engine;
  InputInjector inject{engine};
  // Fetched from the engine, so the engine has to be declared first.
  GestureRecognizer& gestures = recognizer(engine);
  std::vector<std::string> log;
  std::vector<Drag> drags;

  GestureFixture() {
    engine.module_state<RenderWorld>().set_screen_size(160, 90);
    SceneObject& camera = engine.create_object("Camera");
    camera.transform().set_position({0, 0, -10});
    camera.add_component<Camera>().main = true;
    gestures.touch_started.add([this](const TouchStart& t) {
      // Gives for example "start saucepan", or "start none ui" when nothing was picked and the UI
      // lay under the pointer.
      log.push_back(fmt::format("start {}{}", name(t.picked), t.over_ui ? " ui" : ""));
    });
    gestures.tapped.add([this](const Tap& t) { log.push_back("tap " + name(t.picked)); });
    // Begin and move events also store their Drag, while the end event does not, so drags.back()
    // is the last begin or movement.
    gestures.drag_began.add([this](const Drag& d) { log.push_back("drag begin"); drags.push_back(d); });
    gestures.dragged.add([this](const Drag& d) { log.push_back("drag"); drags.push_back(d); });
    gestures.drag_ended.add([this](const Drag&) { log.push_back("drag end"); });
    gestures.swiped.add([this](const Swipe& s) { log.push_back(fmt::format("swipe {}", static_cast<int>(s.direction))); });
    engine.step(0.02);
  }

  static std::string name(const Ref<SceneObject>& object) { return object ? object->name() : "none"; }

  // Press at `from`, release at `to` (screen pixels) `seconds` later, in
  // frames of at most 0.1 s.
  std::vector<std::string> gesture(Vector2 from, double seconds, Vector2 to) {
    // Clears the log first, so the returned lines belong to this gesture alone.
    log.clear();
    inject.press(from);
    engine.step(0.01);
    // A hold of 0.49 s becomes four frames of 0.1 s and one of 0.09 s. The release is injected
    // before the last step, and the pointer stays at its start until then. The 1e-9 tolerance
    // absorbs rounding, which could otherwise add a tiny extra frame. The hold must be above zero,
    // or no release is sent.
    for (double left = seconds; left > 1e-9;) {
      const double dt = std::min(0.1, left);
      left -= dt;
      if (left <= 1e-9) inject.release(to);
      engine.step(dt);
    }
    return log;
  }
};

TEST_F(GestureFixture, TapThresholds) {
  struct Case {
    double hold;
    float move;
    bool tap;
  };
  // Brackets both limits: a hold between 0.49 s and 0.51 s, and a movement between 9 and 11
  // pixels. The tap lines are counted, not compared as a whole, because a press that moves too far
  // may log other gestures.
  const Case cases[] = {{0.49, 0, true}, {0.51, 0, false}, {0.1, 9, true}, {0.1, 11, false}};
  for (const Case& c : cases) {
    const auto lines = gesture({80, 45}, c.hold, {80 + c.move, 45});
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "tap none"), c.tap ? 1 : 0) << c.hold << " " << c.move;
  }
  engine.time().set_time_scale(0);  // unscaled time: still recognised
  EXPECT_EQ(gesture({80, 45}, 0.1, {80, 45}), (std::vector<std::string>{"start none", "tap none"}));
}

TEST_F(GestureFixture, DragBeginsPastTheThresholdAndMovesOnlyWhenMoving) {
  inject.press({20, 20});
  engine.step(0.02);
  // Nine pixels from the press stay below the threshold; the next move, to 31, makes eleven and
  // begins the drag.
  inject.move({29, 20});
  engine.step(0.02);
  EXPECT_EQ(log, std::vector<std::string>{"start none"});
  inject.move({31, 20});
  engine.step(0.02);
  engine.step(0.02);  // still: no drag event
  inject.move({40, 20});
  engine.step(0.02);
  inject.release({40, 20});
  engine.step(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"start none", "drag begin", "drag", "drag end"}));
  // The total runs from the press, 40 - 20 = 20, while the delta runs from the previous position,
  // 40 - 31 = 9.
  EXPECT_EQ(drags.back().total_delta, Vector2(20, 0));
  EXPECT_EQ(drags.back().delta, Vector2(9, 0));
  EXPECT_EQ(drags.back().direction, SwipeDirection::Right);
}

TEST_F(GestureFixture, SwipeNeedsDistanceWithinTime) {
  // The fixture logs the direction as its enum number, 2 for this swipe to the right. Sixty pixels
  // in 0.2 s are enough; the same distance in 0.6 s is too slow, and forty pixels in 0.2 s are too
  // short.
  EXPECT_EQ(gesture({20, 45}, 0.2, {80, 45}).back(), "swipe 2");
  const auto slow = gesture({20, 45}, 0.6, {80, 45});
  EXPECT_EQ(std::count(slow.begin(), slow.end(), "swipe 2"), 0);
  const auto short_one = gesture({20, 45}, 0.2, {60, 45});
  EXPECT_EQ(std::count(short_one.begin(), short_one.end(), "swipe 2"), 0);
}

TEST(SwipeDirections, SectorsAndBorders) {
  struct Case {
    Vector2 displacement;
    SwipeDirection direction;
  };
  // A point at radius 10 on the 22.5 degree border between Right and UpRight, about (9.24, 3.83).
  // Scaling the height by 0.99 or 1.01 puts it near 22.3 or 22.7 degrees, just to either side.
  const float c = std::cos(22.5f * 3.14159265f / 180.0f) * 10;
  const float s = std::sin(22.5f * 3.14159265f / 180.0f) * 10;
  const Case cases[] = {
      {{10, 0}, SwipeDirection::Right},        {{0, 10}, SwipeDirection::Up},
      {{-10, 0}, SwipeDirection::Left},        {{0, -10}, SwipeDirection::Down},
      {{10, 10}, SwipeDirection::UpRight},     {{-10, 10}, SwipeDirection::UpLeft},
      {{-10, -10}, SwipeDirection::DownLeft},  {{10, -10}, SwipeDirection::DownRight},
      {{c, s * 0.99f}, SwipeDirection::Right}, {{c, s * 1.01f}, SwipeDirection::UpRight},
      {{1.9f, 0}, SwipeDirection::Other},      {{0, 0}, SwipeDirection::Other},
  };
  for (const Case& test : cases) {
    // The second argument is the shortest length that has a direction, so 1.9 gives Other, as does
    // a zero displacement.
    EXPECT_EQ(direction_of(test.displacement, 2.0f), test.direction) << test.displacement.x << "," << test.displacement.y;
  }
  // Angles run counter-clockwise from the positive x axis and stay positive: straight down is 270,
  // not -90. A zero vector gives 0.
  EXPECT_FLOAT_EQ(angle_of({0, -1}), 270.0f);
  EXPECT_EQ(angle_of({0, 0}), 0.0f);
}

TEST_F(GestureFixture, TouchStartPicksAndAsksTheUiHook) {
  SceneObject& pan = engine.create_object("saucepan");
  // Two units are 32 pixels, so the pan covers x 64 to 96 around the screen centre.
  pan.add_component<BoxCollider2D>().size = {2, 2};
  SceneObject& hidden = engine.create_object("hidden");
  // Three units to the right are 48 pixels, which is where the second gesture presses.
  hidden.transform().set_position({3, 0, 0});
  hidden.set_layer(5);
  hidden.add_component<BoxCollider2D>();
  // Clears bit 5 and leaves the other layers pickable, so the object on layer 5 is passed over.
  gestures.pickable_layers = ~(1u << 5);
  // Replaces the default UI test with a plain rule: the left 40 pixels count as UI.
  gestures.is_pointer_over_ui = [](Vector2 p) { return p.x < 40; };
  EXPECT_EQ(gesture({80, 45}, 0.1, {80, 45}), (std::vector<std::string>{"start saucepan", "tap saucepan"}));
  EXPECT_EQ(gesture({80 + 48, 45}, 0.1, {80 + 48, 45}).front(), "start none");
  EXPECT_EQ(gesture({10, 45}, 0.1, {10, 45}).front(), "start none ui");
}

TEST_F(GestureFixture, ByDefaultTheEngineUiSaysWhetherATouchStartedOverIt) {
  SceneObject& canvas = engine.create_object_with_transform<ui::RectTransform>("Canvas");
  canvas.add_component<ui::Canvas>();
  canvas.add_component<ui::GraphicRaycaster>();
  // 100 x 100 at the screen centre: x 30..130.
  engine.create_object_with_transform<ui::RectTransform>("Panel", &canvas.transform()).add_component<ui::Image>();
  ui::ensure_event_system();
  // Updates the canvases before the first press, which needs the panel's rectangle.
  engine.module_state<ui::UiSystem>().update_canvases();
  // x 80 lies inside the panel's 30 to 130 and x 10 outside it. The image has no 2D collider, so
  // the picked object is "none" in both cases.
  EXPECT_EQ(gesture({80, 45}, 0.1, {80, 45}).front(), "start none ui");
  EXPECT_EQ(gesture({10, 45}, 0.1, {10, 45}).front(), "start none");
}

TEST_F(GestureFixture, HandlersMayChangeSubscriptionsAndThrow) {
  LogCapture capture;
  std::vector<std::string> calls;
  // Kept as named variables because remove takes the handler itself, and declared in this order
  // because the first handler captures the second.
  Event<const Tap&>::Handler second = [&](const Tap&) { calls.push_back("second"); };
  Event<const Tap&>::Handler first = [&](const Tap&) {
    calls.push_back("first");
    gestures.tapped.remove(first);
    gestures.tapped.add(second);
    // Thrown after the subscriptions have changed, so both effects are tested in one call: the
    // exception ends up in the log and does not leave the engine step.
    throw std::runtime_error("handler failed");
  };
  gestures.tapped.add(first);
  gesture({80, 45}, 0.1, {80, 45});
  // A handler added while the event is being raised waits for the next one.
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_TRUE(capture.contains(LogLevel::Exception, "handler failed"));
  EXPECT_EQ(log.back(), "tap none");  // the fixture's own handler still ran
  calls.clear();
  gesture({80, 45}, 0.1, {80, 45});
  // The first handler's removal of itself held even though it threw right afterwards.
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

}  // namespace
}  // namespace engine::gestures
