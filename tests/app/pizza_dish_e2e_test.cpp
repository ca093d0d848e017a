#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/pizza_dish_child.hpp"
#include "support/children/pizza_kitchen_child.hpp"

namespace {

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
  ASSERT_NO_FATAL_FAILURE(pizza_dish::GoToTheMap(child));
  ASSERT_TRUE(child.tap("Dishes/PizzaIntro"));

  ASSERT_TRUE(child.wait_for_scene("PizzaIntro"));
  ASSERT_NO_FATAL_FAILURE(pizza_dish::ChooseThePizza(child, dish.id, dish.pizza));

  ASSERT_TRUE(child.wait_for_scene("PizzaCooking"));
  EXPECT_EQ(PrefsHelper::GetPizzaIDToCook(), dish.id);
  ASSERT_TRUE(child.wait_fade_gone());
  pizza_kitchen::CookInTheKitchen(child);

  ASSERT_TRUE(child.wait_for_scene("PizzaEating"));
  ASSERT_TRUE(child.wait_for_scene("Map", pizza_dish::kCutsceneFrames));
  pizza_dish::ExpectNoErrorLogged(child);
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
  pizza_dish::ExpectNoErrorLogged(child);
}

INSTANTIATE_TEST_SUITE_P(Pizzas, PizzaDish,
                         ::testing::Values(Dish{"Margarita", "Margherita", 0},
                                           Dish{"Valentinday", "Valentine's Day", 8}),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
