#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/pizza/data/pizza_names.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "pizza_kitchen_child.hpp"
#include "support/child/scripted_child.hpp"

namespace {

class PizzaKitchen : public ::testing::TestWithParam<int> {};

// Each pizza of the menu cooked in the kitchen started straight, as
// `game_headless --scene PizzaCooking` starts it with that pizza stored: its
// dough rolled and cut along its own dots, its sauce, its own toppings, until
// the kitchen hands it on, with no error logged. The Margarita run is
// committed as tests/data/pizza/kitchen_margarita.input.
TEST_P(PizzaKitchen, TheChildCooksThePizzaUpToTheEatingScene) {
  const int id = GetParam();
  test_support::ScriptedChild child({.seed = 1, .start_scene = "PizzaCooking"}, [id](engine::Engine& engine) {
    engine.prefs().set_int(PrefsHelper::kPizzaIdKey, id);
  });
  ASSERT_TRUE(child.wait_for_scene("PizzaCooking"));
  ASSERT_TRUE(child.wait_fade_gone());
  pizza_child::CookUpToTheToppings(child);
  ASSERT_TRUE(child.wait_for_scene("PizzaEating", 60 * 60));
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
  child.keep_run(std::string("Kitchen") + std::string(engine::enum_name(static_cast<PizzaType::PizzaName>(id))));
}

class PizzaKitchenSteps : public ::testing::TestWithParam<bool> {};

// While the dots wait to be tapped, or the toppings to be put on, random input
// logs no error.
TEST_P(PizzaKitchenSteps, SurviveRandomInput) {
  const bool toppings = GetParam();
  test_support::ScriptedChild child({.seed = 5, .start_scene = "PizzaCooking"});
  ASSERT_TRUE(child.wait_for_scene("PizzaCooking"));
  ASSERT_TRUE(child.wait_fade_gone());
  pizza_child::RollTheDough(child);
  if (toppings) {
    pizza_child::CutTheDough(child);
    pizza_child::PourTheSauce(child);
    pizza_child::WaitForTheIngredientPanel(child);
  } else {
    ASSERT_TRUE(child.wait_voice_started("pizza-qz-69"));
  }
  std::mt19937 random(toppings ? 7 : 11);
  pizza_child::PlayRandomly(child, random, "PizzaCooking", 120);
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
}

INSTANTIATE_TEST_SUITE_P(Kitchen, PizzaKitchenSteps, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Topping" : "Cutting"); });

INSTANTIATE_TEST_SUITE_P(Pizzas, PizzaKitchen, ::testing::Range(0, PizzaType::kPizzaCount),
                         [](const auto& info) {
                           return std::string(engine::enum_name(static_cast<PizzaType::PizzaName>(info.param)));
                         });

}  // namespace
