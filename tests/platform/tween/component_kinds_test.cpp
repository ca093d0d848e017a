/*
 * Runs one tween of several component kinds on a real component and reads the component back after
 * 0.25 s, 0.5 s and 1 s. Each table row supplies a function that creates the target, starts its
 * tween and returns a reader, so one loop can step and compare values of different types as
 * TweenValue. Two further tests cover the line colour, which writes both ends, and the separation
 * between a body and its transform as tween targets.
 */
#include <functional>

#include "engine/physics2d/body_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "platform/tween/tween_fixture.hpp"

// The kinds that reach renderers, cameras and 2D bodies.
namespace engine::tw::testing {
namespace {

// Compares the whole array, including slots a narrower value such as a float does not need, so
// both sides must fill those alike. The tolerance absorbs rounding in the interpolation.
void expect_value(const TweenValue& actual, const TweenValue& expected, const std::string& what) {
  for (std::size_t i = 0; i < actual.v.size(); ++i) {
    EXPECT_NEAR(actual.v[i], expected.v[i], 1e-5f) << what << " [" << i << "]";
  }
}

struct ComponentKindsTest : TweenTest {
  template <class C>
  C& component(const char* name) {
    return engine.create_object(name).add_component<C>();
  }
  ui::RectTransform& rect(const char* name) {
    // The downcast holds only because the object is created with a RectTransform as its transform;
    // an object from plain create_object must not be passed through it.
    return static_cast<ui::RectTransform&>(engine.create_object_with_transform<ui::RectTransform>(name).transform());
  }
};

TEST_F(ComponentKindsTest, EachKindWritesItsTargetAtChosenFrames) {
  using Reader = std::function<TweenValue()>;
  // The reader keeps a reference to the component made by the same call, so that component has to
  // stay alive until the last comparison of its row.
  struct Case {
    const char* name;
    std::function<Reader(ComponentKindsTest&)> make;  // creates the target and its linear tween
    TweenValue after_one_frame;
    TweenValue at_half_time;
    TweenValue at_the_end;
  };
  const Color kStart{0.2f, 0.4f, 0.6f, 1.0f};
  // Linear rows follow start + (end - start) * t. For the sprite's red that is 0.2 + 0.8 * 0.25 =
  // 0.4, then 0.6 at half time and 1 at the end.
  const Case cases[] = {
      {"sprite colour",
       [&](ComponentKindsTest& f) -> Reader {
         auto& sprite = f.component<SpriteRenderer>("Sprite");
         sprite.color = kStart;
         color(sprite.ref_as<SpriteRenderer>(), Color{1, 0, 0, 0.6f}, 1).ease(Ease::Linear);
         return [&sprite] { return sprite.color; };
       },
       Color{0.4f, 0.3f, 0.45f, 0.9f}, Color{0.6f, 0.2f, 0.3f, 0.8f}, Color{1, 0, 0, 0.6f}},
      {"fade keeps the rgb",
       [&](ComponentKindsTest& f) -> Reader {
         auto& sprite = f.component<SpriteRenderer>("Fading");
         sprite.color = kStart;
         // Only alpha may move: 1 falls to 0.75, 0.5 and 0 while the red, green and blue of kStart
         // must come back unchanged.
         fade(sprite.ref_as<SpriteRenderer>(), 0, 1).ease(Ease::Linear);
         return [&sprite] { return sprite.color; };
       },
       Color{0.2f, 0.4f, 0.6f, 0.75f}, Color{0.2f, 0.4f, 0.6f, 0.5f}, Color{0.2f, 0.4f, 0.6f, 0}},
      {"fade to 0 in 0 s",
       [&](ComponentKindsTest& f) -> Reader {
         auto& sprite = f.component<SpriteRenderer>("Gone");
         sprite.color = kStart;
         // Zero duration reaches its end value in the first frame, and the two later readings
         // check that it stays there.
         fade(sprite.ref_as<SpriteRenderer>(), 0, 0);
         return [&sprite] { return sprite.color; };
       },
       Color{0.2f, 0.4f, 0.6f, 0}, Color{0.2f, 0.4f, 0.6f, 0}, Color{0.2f, 0.4f, 0.6f, 0}},
      {"orthographic size",
       [](ComponentKindsTest& f) -> Reader {
         auto& camera = f.component<Camera>("Camera");
         camera.orthographic_size = 5;
         ortho_size(camera.ref_as<Camera>(), 3, 1).ease(Ease::Linear);
         return [&camera] { return camera.orthographic_size; };
       },
       4.5f, 4.0f, 3.0f},
      {"anchored position, InOutBack",
       [](ComponentKindsTest& f) -> Reader {
         auto& panel = f.rect("Panel");
         panel.set_anchor_min({0.5f, 0.5f});
         panel.set_anchor_max({0.5f, 0.5f});
         panel.set_anchored_position({0, -400});
         // The first expected value is taken from evaluate() itself, so it checks how the curve is
         // applied and not its shape. Half time needs no such help: an in-out curve is at 0.5
         // there, hence -200.
         anchor_move(panel.ref_as<ui::RectTransform>(), {0, 0}, 1).ease(Ease::InOutBack);
         return [&panel] { return panel.anchored_position(); };
       },
       Vector2{0, -400 * (1 - evaluate(Ease::InOutBack, 0.25f))}, Vector2{0, -200}, Vector2{0, 0}},
      {"body y through its transform",
       [](ComponentKindsTest& f) -> Reader {
         auto& body = f.component<Body2D>("Body");
         body.body_type = BodyType2D::Kinematic;
         body.transform().set_position({1, -0.5f, 2});
         // Starting at y -0.5 with 2 units to travel gives 0, 0.5 and 1.5. The distinct x and z
         // values would reveal a write to the wrong axis.
         body_move_y(body.ref_as<Body2D>(), 1.5f, 1).ease(Ease::Linear);
         return [&body] { return body.transform().position(); };
       },
       Vector3{1, 0, 2}, Vector3{1, 0.5f, 2}, Vector3{1, 1.5f, 2}},
      {"body x through its transform",
       [](ComponentKindsTest& f) -> Reader {
         auto& body = f.component<Body2D>("Sliding body");
         body.body_type = BodyType2D::Kinematic;
         body.transform().set_position({1, -0.5f, 0});
         body_move_x(body.ref_as<Body2D>(), -3, 1).ease(Ease::Linear);
         return [&body] { return body.transform().position(); };
       },
       Vector3{0, -0.5f, 0}, Vector3{-1, -0.5f, 0}, Vector3{-3, -0.5f, 0}},
  };
  for (const Case& c : cases) {
    // The tween is created here and not while the table is built, so the next step() is its first
    // frame and earlier rows do not use up its time.
    const Reader read = c.make(*this);
    step();
    expect_value(read(), c.after_one_frame, std::string(c.name) + " after one frame");
    step();
    expect_value(read(), c.at_half_time, std::string(c.name) + " at half time");
    step(2);
    expect_value(read(), c.at_the_end, std::string(c.name) + " at the end");
  }
}

TEST_F(ComponentKindsTest, LineColourStartsFromTheGivenColourOnBothEnds) {
  auto& line = component<LineRenderer>("Outline");
  line.start_color = Color::green();
  line.end_color = Color::red();
  const Color from{0, 0, 0, 0.2f};
  const Tween tween =
      line_color(line.ref_as<LineRenderer>(), from, Color{0, 0, 0, 0}, 0.5f).ease(Ease::Linear);
  // Alpha halves from the given 0.2 to 0.1. Had the tween captured the line's own colours, green
  // and red would still show at the two ends.
  step();
  expect_value(line.start_color, Color{0, 0, 0, 0.1f}, "start end at half time");
  expect_value(line.end_color, Color{0, 0, 0, 0.1f}, "far end at half time");
  step();
  EXPECT_EQ(line.start_color, (Color{0, 0, 0, 0}));
  EXPECT_EQ(line.end_color, (Color{0, 0, 0, 0}));
  EXPECT_FALSE(tween.is_active());
}

TEST_F(ComponentKindsTest, ABodyIsItsOwnTargetApartFromItsTransform) {
  auto& body = component<Body2D>("Colander");
  body.body_type = BodyType2D::Kinematic;
  const Tween rising = body_move_y(body.ref_as<Body2D>(), 1, 1);
  const Tween turning = rotate(body.transform().ref_as<Transform>(), {0, 0, 90}, 1);
  // The count is 1 although the same object also carries the rotation: that tween is registered
  // under the transform, so killing by body leaves it running.
  EXPECT_EQ(kill_target(body.ref_as<Body2D>()), 1);
  EXPECT_FALSE(rising.is_active());
  EXPECT_TRUE(turning.is_active());
}

}  // namespace
}  // namespace engine::tw::testing
