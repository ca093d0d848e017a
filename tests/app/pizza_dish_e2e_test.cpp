#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/scenes/ingridient_panel_controller.hpp"
#include "game/shell/map/map_controller.hpp"
#include "pizza_kitchen_child.hpp"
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

// The pizza dish as a child plays it from the map: the intro with its lines,
// a pizza chosen from the grid and confirmed on its card, the kitchen (the
// dough rolled out with the pin and cut along its dots, the sauce poured from
// the gravy boat, the toppings put on, the pizza baked on the conveyor, sliced
// with the knife and put into its box), the eating cutscene and the map again.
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
  pizza_kitchen::CookInTheKitchen(child);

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
  for (const char* scene : {"PizzaIntro", "PizzaCooking", "PizzaEating"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(child.wait_until("no transition", [] { return !KWO::SceneLoaderBase::IsLoadingLevel(); }));
    ASSERT_TRUE(child.wait_fade_gone());
    KWO::SceneLoaderBase::SwitchToScene(scene);
    ASSERT_TRUE(child.wait_for_scene(scene));
    pizza_kitchen::PlayRandomly(child, random, 150);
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
