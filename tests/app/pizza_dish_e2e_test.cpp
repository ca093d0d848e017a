#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/scenes/ingridient_panel_controller.hpp"
#include "game/shell/map/map_controller.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "support/child/scripted_child.hpp"

namespace {

constexpr int kOpeningFrames = 20 * 60;  // the intro's lines run about 15 s
constexpr int kCutsceneFrames = 30 * 60;

struct Dish {
  const char* key;
  const char* pizza;  // its name on the card
  int id;
};

class PizzaDish : public ::testing::TestWithParam<Dish> {};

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

// The pizza dish as a child plays it from the map: the intro with its lines,
// a pizza chosen from the grid and confirmed on its card, the kitchen (the
// dough rolled out with the pin, the sauce poured from the gravy boat, the
// pizza baked on the conveyor, sliced with the knife and put into its box),
// the eating cutscene and the map again.
TEST_P(PizzaDish, FromTheMapThroughTheIntroAndTheCutsceneBackToTheMap) {
  const Dish dish = GetParam();
  test_support::ScriptedChild child;
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  child.step(6 * 60);
  ASSERT_TRUE(child.wait_fade_gone(120));
  ASSERT_TRUE(child.tap("MenuCanvas/Play"));
  ASSERT_TRUE(child.wait_for_scene("Map"));
  auto* map = child.find("MapController")->get_component<KWO::MapController>();
  bool started = false;
  map->OnStart.add_listener([&] { started = true; });
  ASSERT_TRUE(child.wait_until("the map to start", [&] { return started; }));
  ASSERT_TRUE(child.tap("Dishes/PizzaIntro"));

  ASSERT_TRUE(child.wait_for_scene("PizzaIntro"));
  ASSERT_TRUE(child.wait_active("MenuCanvas/Grid", kOpeningFrames));
  ASSERT_TRUE(child.tap(std::string("MenuCanvas/Grid/Pizza") + std::to_string(dish.id)));
  ASSERT_TRUE(child.wait_active("MenuCanvas/RecipeCard"));
  auto* panel = child.find("Director")->get_component<IngridientPanelController>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->currentPizza.name, dish.pizza);
  const engine::Transform& choose = *panel->_buttonChoosePizza;
  ASSERT_TRUE(child.wait_until("the choose button to grow",
                               [&] { return choose.local_scale().x >= panel->_scaleButtonDefault.x; }));
  ASSERT_TRUE(child.tap("MenuCanvas/RecipeCard/Choose"));

  ASSERT_TRUE(child.wait_for_scene("PizzaCooking"));
  EXPECT_EQ(PrefsHelper::GetPizzaIDToCook(), dish.id);
  ASSERT_TRUE(child.wait_fade_gone());
  RollTheDough(child);
  PourTheSauce(child);
  BakeThePizza(child);
  SliceThePizza(child);
  BoxThePizza(child);

  ASSERT_TRUE(child.wait_for_scene("PizzaEating"));
  ASSERT_TRUE(child.wait_for_scene("Map", kCutsceneFrames));
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
  EXPECT_EQ(child.scene_log(),
            "scene: InitScene\nscene: MainMenu\nscene: Map\nscene: PizzaIntro\nscene: PizzaCooking\n"
            "scene: PizzaEating\nscene: Map\n");
  ASSERT_TRUE(child.wait_fade_gone());
  child.keep_run(std::string("PizzaRoad") + dish.key);
}

// Random taps, drags, double taps and the back key all through the intro, the
// kitchen and the cutscene: nothing logs an error.
TEST(PizzaScenes, SurviveRandomInput) {
  test_support::ScriptedChild child;
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(0, 1920);
  std::uniform_real_distribution<float> y(0, 1080);
  for (const char* scene : {"PizzaIntro", "PizzaCooking", "PizzaEating"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(child.wait_until("no transition", [] { return !KWO::SceneLoaderBase::IsLoadingLevel(); }));
    ASSERT_TRUE(child.wait_fade_gone());
    KWO::SceneLoaderBase::SwitchToScene(scene);
    ASSERT_TRUE(child.wait_for_scene(scene));
    for (int move = 0; move < 150 && child.active_scene() == scene; ++move) {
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
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
}

INSTANTIATE_TEST_SUITE_P(Pizzas, PizzaDish,
                         ::testing::Values(Dish{"Margarita", "Margherita", 0},
                                           Dish{"Valentinday", "Valentine's Day", 8}),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
