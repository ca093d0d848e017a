#include "pizza_kitchen_child.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace pizza_kitchen {

namespace {

// Up and down strokes of about a unit over the dough, once the first line
// asks for them, until the pin has gone back to its rest place with the
// dough rolled out (its two axes adding up to twice the pin's 2.4).
void RollTheDough(test_support::ScriptedChild& child) {
  ASSERT_TRUE(child.wait_voice_started("pizza-qz-59"));
  const engine::SceneObject* dough = child.find("AreaA/Dough");
  const engine::SceneObject* pin = child.find("AreaA/RollingPin");
  ASSERT_NE(dough, nullptr);
  ASSERT_NE(pin, nullptr);
  const engine::Vector3 rest = pin->transform().position();
  const auto home = [pin, rest] {
    return engine::Vector3::distance(pin->transform().position(), rest) < 0.01F;
  };
  // The pin follows the finger with a lag: strokes of 1.8 units swing it by more than one.
  const engine::Vector2 low = child.screen_point(engine::Vector3{0.0F, -0.9F, 0.0F});
  const engine::Vector2 high = child.screen_point(engine::Vector3{0.0F, 0.9F, 0.0F});
  for (int stroke = 0; stroke < 40 && (stroke == 0 || !home()); ++stroke) {
    const std::vector<engine::Vector2> path{low, high, low, high, low};
    child.drag(path, 20);
    child.step(40);
  }
  ASSERT_TRUE(child.wait_until("the pin to go home", home));
  const engine::Vector3 rolled = dough->transform().local_scale();
  EXPECT_GE(rolled.x + rolled.y, 4.8F - 1e-4F);
}

// Takes the gravy boat once the take line asks for it and moves its spout in
// rows over the sauce's place (the kitchen moves on once the sauce is painted).
void PourTheSauce(test_support::ScriptedChild& child) {
  ASSERT_TRUE(child.wait_voice_started("pizza-qz-87"));
  const engine::SceneObject* boat = child.find("AreaA/GravyBoat");
  ASSERT_NE(boat, nullptr);
  const engine::Vector3 rest = boat->transform().position();
  const engine::Vector3 spout = child.find("AreaA/GravyBoat/Spout")->transform().position() - rest;
  child.press(child.screen_point(*boat));
  child.step();
  constexpr float kReach = 2.7F;
  constexpr float kRowStep = 0.35F;
  for (float y = kReach; y >= -kReach; y -= kRowStep) {
    const bool rightwards = static_cast<int>(std::lround((kReach - y) / kRowStep)) % 2 == 0;
    for (float t = 0.0F; t <= 1.0F; t += 0.05F) {
      const float x = rightwards ? -kReach + 2 * kReach * t : kReach - 2 * kReach * t;
      child.move(child.screen_point(engine::Vector3{x - spout.x, y - spout.y, 0.0F}));
      child.step(2);
    }
  }
  child.release(child.screen_point(rest));
  child.step();
}

// Presses on `what`, carries it to `where` and holds there until it has
// caught up with the finger, then lets go.
void CarryTo(test_support::ScriptedChild& child, const engine::SceneObject& what, const engine::SceneObject& where) {
  const std::vector<engine::Vector2> path{child.screen_point(what), child.screen_point(where),
                                          child.screen_point(where)};
  child.drag(path, 30);
  child.step();
}

// Once the camera has come to the belt, puts the pizza on its left end, waits
// for the ride through the oven and carries the baked pizza to its end place.
void BakeThePizza(test_support::ScriptedChild& child) {
  ASSERT_TRUE(child.wait_voice_started("pizza-qz-128"));
  child.step(70);
  const engine::SceneObject* pizza = &child.find("PizzaPlace")->transform().child(0).object();
  const engine::SceneObject* left = child.find("Conveyor/PizzaLeftPosition");
  const engine::SceneObject* end = child.find("Conveyor/PizzaEndPosition");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(end, nullptr);
  CarryTo(child, *pizza, *left);
  ASSERT_TRUE(child.wait_voice_started("pizza-qz-131"));
  child.step(70);
  CarryTo(child, *pizza, *end);
  ASSERT_TRUE(child.wait_until("the pizza to lie at its end place", [&] {
    return engine::Vector3::distance(pizza->transform().position(), end->transform().position()) < 0.01F;
  }));
}

// Turns the knife to each guide line still shown (a press on the pizza in
// the line's direction, held until the knife points there) and lets go.
void SliceThePizza(test_support::ScriptedChild& child) {
  ASSERT_TRUE(child.wait_voice_started("pizza-qz-132"));
  child.step(70);
  const engine::SceneObject* center = child.find("AreaD/PizzaCenterMarker");
  const engine::SceneObject* guides = child.find("AreaD/GuideLines");
  ASSERT_NE(center, nullptr);
  ASSERT_NE(guides, nullptr);
  for (std::size_t index = 0; index < guides->transform().child_count(); ++index) {
    const engine::Transform& guide = guides->transform().child(index);
    if (!guide.object().active_self()) continue;
    const float angle = guide.euler_angles().z * std::numbers::pi_v<float> / 180.0F;
    const engine::Vector3 at = center->transform().position() + engine::Vector3{std::cos(angle), std::sin(angle), 0};
    child.press(child.screen_point(at));
    child.step(40);
    child.release(child.screen_point(at));
    child.step(40);
  }
}

// Carries the sliced pizza into the box once the knife has left it.
void BoxThePizza(test_support::ScriptedChild& child) {
  ASSERT_TRUE(child.wait_voice_started("pizza-qz-136"));
  child.step(70);
  const engine::SceneObject* pizza = &child.find("PizzaPlace")->transform().child(0).object();
  const engine::SceneObject* box = child.find("AreaD/PizzaBox/BoxCenter");
  ASSERT_NE(box, nullptr);
  CarryTo(child, *pizza, *box);
}

struct KitchenStep {
  std::string_view name;
  void (*play)(test_support::ScriptedChild&);
};

// In the kitchen's order.
constexpr KitchenStep kKitchenSteps[] = {
    {"roll", RollTheDough}, {"sauce", PourTheSauce}, {"bake", BakeThePizza},
    {"slice", SliceThePizza}, {"box", BoxThePizza},
};

}  // namespace

void CookInTheKitchen(test_support::ScriptedChild& child, std::string_view stopBefore) {
  for (const KitchenStep& step : kKitchenSteps) {
    if (step.name == stopBefore) return;
    step.play(child);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

void PlayRandomly(test_support::ScriptedChild& child, std::mt19937& random, int moves) {
  std::uniform_real_distribution<float> x(0, 1920);
  std::uniform_real_distribution<float> y(0, 1080);
  const std::string scene = child.active_scene();
  for (int move = 0; move < moves && child.active_scene() == scene; ++move) {
    const engine::Vector2 at{x(random), y(random)};
    switch (random() % 5) {
      case 0:
      case 1:
        child.tap(at);
        break;
      case 2:
        child.tap(at);
        child.tap(at);
        break;
      case 3:
        child.swipe(at, {x(random), y(random)});
        break;
      default:
        child.key(engine::KeyCode::Escape);
        break;
    }
    child.step(static_cast<int>(random() % 20));
  }
}

}  // namespace pizza_kitchen
