#include "pizza_kitchen_child.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pizza_kitchen {

namespace {

// The pizza's pieces shown as black silhouettes, where the plate pieces go.
std::vector<engine::Vector3> Silhouettes(const engine::SceneObject& pizza) {
  std::vector<engine::Vector3> places;
  for (const engine::Transform* piece : pizza.transform().children()) {
    const engine::Transform* shown = piece->find("OnPizza");
    const auto* renderer = shown ? shown->object().get_component<engine::SpriteRenderer>() : nullptr;
    if (renderer != nullptr && renderer->color.r < 0.1F && renderer->color.a > 0.5F) places.push_back(piece->position());
  }
  return places;
}

// Drags a plate piece onto each black silhouette in turn, holding it there,
// until it is taken from the plate (or the kitchen is left).
void PlacePiece(test_support::ScriptedChild& child, const engine::Ref<engine::SceneObject>& plate,
                const engine::Ref<engine::SceneObject>& pizza) {
  if (!pizza) return;
  for (const engine::Vector3& place : Silhouettes(*pizza)) {
    if (!plate || !plate->active_in_hierarchy()) return;
    const engine::Vector3 from = plate->transform().position();
    child.press(child.screen_point(from));
    child.step();
    for (int i = 1; i <= 10; ++i) {
      child.move(child.screen_point(engine::Vector3::lerp(from, place, static_cast<float>(i) / 10.0F)));
      child.step(2);
    }
    child.step(20);  // holds until it settles
    child.release(child.screen_point(place));
    child.step(40);
  }
}

// Moves the pour plate over the pizza in rows until it leaves for its out place.
void PourTheCheese(test_support::ScriptedChild& child, const engine::SceneObject& plate, engine::Vector3 centre) {
  ASSERT_TRUE(child.wait_until("the plate to come", [&] { return plate.transform().position().y > -2.6F; }));
  child.step(10);
  const auto gone = [&] { return plate.transform().position().x > centre.x + 6.0F; };
  child.press(child.screen_point(plate.transform().position()));
  child.step();
  constexpr float kReach = 1.2F;
  for (int row = 0; row < 40 && !gone(); ++row) {
    const float y = kReach - static_cast<float>(row % 9) * 0.3F;
    for (float t = 0.0F; t <= 1.0F && !gone(); t += 0.1F) {
      const float x = row % 2 == 0 ? -kReach + 2 * kReach * t : kReach - 2 * kReach * t;
      child.move(child.screen_point(engine::Vector3{centre.x + x, centre.y + y - 0.2F, 0.0F}));
      child.step(2);
    }
  }
  child.release(child.screen_point(centre));
  child.step();
  ASSERT_TRUE(child.wait_until("the plate to leave", gone));
}

// A pour plate of the arrangement that is shown and has not left for its out place.
const engine::SceneObject* ShownPourPlate(test_support::ScriptedChild& child, engine::Vector3 pizza) {
  const engine::SceneObject* arrangement = child.find("AreaB/Arrangement");
  if (arrangement == nullptr) return nullptr;
  for (const engine::Transform* plate : arrangement->transform().children()) {
    if (plate->object().active_in_hierarchy() && plate->position().x < pizza.x + 6) return &plate->object();
  }
  return nullptr;
}

// Up and down strokes of about a unit over the dough, once the first line
// asks for them, until the pin has gone back to its rest place with the
// dough rolled out (its two axes adding up to twice the pin's 2.4).
void RollTheDough(test_support::ScriptedChild& child) {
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

// Taps the blinking dot (the one grown to 1.3 times its size) once the first
// line asks for it, over and over, until the knife leaves its place to cut.
void CutTheDough(test_support::ScriptedChild& child) {
  const engine::SceneObject* knife = child.find("AreaA/DoughKnife");
  const engine::SceneObject* dots = child.find("PooledObjects");
  ASSERT_NE(knife, nullptr);
  ASSERT_NE(dots, nullptr);
  const engine::Vector3 rest = knife->transform().position();
  const auto blinking = [dots]() -> const engine::SceneObject* {
    for (const engine::Transform* dot : dots->transform().children()) {
      if (dot->object().active_in_hierarchy() && dot->local_scale().x > 1.1F) return &dot->object();
    }
    return nullptr;
  };
  const auto cutting = [&] { return engine::Vector3::distance(knife->transform().position(), rest) > 0.01F; };
  for (int tap = 0; tap < 30 && !cutting(); ++tap) {
    ASSERT_TRUE(child.wait_until("a blinking dot", [&] { return blinking() != nullptr; }));
    child.tap(child.screen_point(blinking()->transform().position()));
    child.step(20);
  }
  ASSERT_TRUE(child.wait_until("the knife to cut", cutting));
}

// Takes the gravy boat once the take line asks for it and moves its spout in
// rows over the sauce's place (the kitchen moves on once the sauce is painted).
void PourTheSauce(test_support::ScriptedChild& child) {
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

// The toppings have begun once the ingredient panel has slid in with its icons (its first line may already
// have been said while the gravy boat was still held).
void WaitForTheIngredientPanel(test_support::ScriptedChild& child) {
  const engine::SceneObject* icons = child.find("IngredientsCanvas/IconPanel/Scroll/Content");
  ASSERT_NE(icons, nullptr);
  ASSERT_TRUE(child.wait_until("the ingredient panel to open", [&] {
    const auto* panel = dynamic_cast<const engine::ui::RectTransform*>(icons->transform().parent()->parent());
    return !icons->transform().children().empty() && panel->anchored_position().x > -1.0F;
  }, 30 * 60));
}

// Once the panel has slid in, puts each offered
// ingredient on the pizza: plate pieces onto their silhouettes, the cheese
// poured from its plate; until every icon has been ticked off and hidden.
void ArrangeTheToppings(test_support::ScriptedChild& child) {
  const engine::SceneObject* icons = child.find("IngredientsCanvas/IconPanel/Scroll/Content");
  ASSERT_NE(icons, nullptr);
  const auto allSet = [icons] {
    const auto& shown = icons->transform().children();
    return std::none_of(shown.begin(), shown.end(), [](const engine::Transform* icon) { return icon->object().active_self(); });
  };
  engine::SceneObject* place = child.find("PizzaPlace");
  ASSERT_NE(place, nullptr);
  ASSERT_FALSE(place->transform().children().empty());
  const engine::Ref<engine::SceneObject> pizza = place->transform().children().front()->object().ref();
  engine::SceneObject* plate = child.find("AreaB/Plate");
  ASSERT_NE(plate, nullptr);
  const engine::Ref<engine::SceneObject> points = plate->ref();
  for (int round = 0; round < 12; ++round) {
    child.step(40);
    if (!pizza || !points || child.active_scene() != "PizzaCooking" || allSet()) return;

    if (const engine::SceneObject* pour = ShownPourPlate(child, pizza->transform().position())) {
      PourTheCheese(child, *pour, pizza->transform().position());
      continue;
    }
    std::vector<engine::Ref<engine::SceneObject>> shown;
    for (const engine::Transform* point : points->transform().children()) {
      for (engine::Transform* item : point->children()) {
        if (item->object().active_in_hierarchy()) shown.push_back(item->object().ref());
      }
    }
    for (const auto& item : shown) PlacePiece(child, item, pizza);
  }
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
  child.step(70);
  const engine::SceneObject* pizza = &child.find("PizzaPlace")->transform().child(0).object();
  const engine::SceneObject* box = child.find("AreaD/PizzaBox/BoxCenter");
  ASSERT_NE(box, nullptr);
  CarryTo(child, *pizza, *box);
}

template <const char* kLine>
void WaitForTheLine(test_support::ScriptedChild& child) {
  ASSERT_TRUE(child.wait_voice_started(kLine));
}

constexpr char kRollLine[] = "pizza-qz-59";
constexpr char kCutLine[] = "pizza-qz-69";
constexpr char kSauceLine[] = "pizza-qz-87";
constexpr char kBakeLine[] = "pizza-qz-128";
constexpr char kSliceLine[] = "pizza-qz-132";
constexpr char kBoxLine[] = "pizza-qz-136";

struct KitchenStep {
  std::string_view name;
  void (*begun)(test_support::ScriptedChild&);
  void (*play)(test_support::ScriptedChild&);
};

// In the kitchen's order.
constexpr KitchenStep kKitchenSteps[] = {
    {"roll", WaitForTheLine<kRollLine>, RollTheDough},
    {"cut", WaitForTheLine<kCutLine>, CutTheDough},
    {"sauce", WaitForTheLine<kSauceLine>, PourTheSauce},
    {"toppings", WaitForTheIngredientPanel, ArrangeTheToppings},
    {"bake", WaitForTheLine<kBakeLine>, BakeThePizza},
    {"slice", WaitForTheLine<kSliceLine>, SliceThePizza},
    {"box", WaitForTheLine<kBoxLine>, BoxThePizza},
};

}  // namespace

void CookInTheKitchen(test_support::ScriptedChild& child, std::string_view stopBefore) {
  for (const KitchenStep& step : kKitchenSteps) {
    if (step.name == stopBefore) return;
    step.begun(child);
    if (::testing::Test::HasFatalFailure()) return;
    step.play(child);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

void WaitForTheStep(test_support::ScriptedChild& child, std::string_view name) {
  const auto* step = std::find_if(std::begin(kKitchenSteps), std::end(kKitchenSteps),
                                  [name](const KitchenStep& candidate) { return candidate.name == name; });
  ASSERT_NE(step, std::end(kKitchenSteps)) << name;
  step->begun(child);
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
