#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/pizza/data/pizza_names.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/pizza/pizza_manager.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/pizza_kitchen_child.hpp"

namespace {

class PizzaKitchen : public ::testing::TestWithParam<PizzaType::PizzaName> {};

std::vector<PizzaType::PizzaName> EveryPizza() {
  std::vector<PizzaType::PizzaName> pizzas;
  for (int id = 0; id < PizzaType::kPizzaCount; ++id) pizzas.push_back(static_cast<PizzaType::PizzaName>(id));
  return pizzas;
}

// The kitchen started straight as `game_headless --scene PizzaCooking` starts
// it, with the chosen pizza stored: the child cooks it through every step (its
// dough rolled and cut along its own dots, its sauce, its own toppings, baked,
// sliced and boxed) until the kitchen asks for the eating scene, and nothing
// logs an error. The Margarita run is committed as
// tests/data/pizza/kitchen_margarita.input.
TEST_P(PizzaKitchen, TheChildCooksThePizzaUntilTheEatingScene) {
  const PizzaType::PizzaName pizza = GetParam();
  test_support::ScriptedChild child({.seed = 1, .start_scene = "PizzaCooking"}, [pizza](engine::Engine& engine) {
    engine.prefs().set_int(PrefsHelper::kPizzaIdKey, static_cast<int>(pizza));
  });
  ASSERT_TRUE(child.wait_for_scene("PizzaCooking"));
  ASSERT_TRUE(child.wait_fade_gone());
  pizza_kitchen::CookInTheKitchen(child);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const auto cooked = child.engine().find_objects_of_type<Game::Scripts::Pizza::PizzaManager>();
  ASSERT_EQ(cooked.size(), 1U);
  EXPECT_EQ(cooked[0]->PizzaName(), pizza);
  ASSERT_TRUE(child.wait_until("the eating scene to be asked for",
                               [&] { return child.active_scene() == "PizzaEating"; }));
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
  EXPECT_EQ(child.scene_log(), "scene: PizzaCooking\nscene: PizzaEating\n");
  if (pizza == PizzaType::PizzaName::Margarita) child.keep_run("KitchenMargarita");
}

INSTANTIATE_TEST_SUITE_P(Pizzas, PizzaKitchen, ::testing::ValuesIn(EveryPizza()),
                         [](const auto& info) { return std::string(engine::enum_name(info.param)); });

class PizzaKitchenSteps : public ::testing::TestWithParam<const char*> {};

// Random input once a step has begun (and on through the kitchen while it
// lasts) logs no error: while the dots wait to be tapped, the toppings to be
// put on, the pizza to be put on the belt, sliced and boxed.
TEST_P(PizzaKitchenSteps, SurviveRandomInput) {
  const std::string step = GetParam();
  test_support::ScriptedChild child({.seed = 5, .start_scene = "PizzaCooking"});
  ASSERT_TRUE(child.wait_for_scene("PizzaCooking"));
  ASSERT_TRUE(child.wait_fade_gone());
  pizza_kitchen::CookInTheKitchen(child, step);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  pizza_kitchen::WaitForTheStep(child, step);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  std::seed_seq seeds(step.begin(), step.end());
  std::mt19937 random(seeds);
  pizza_kitchen::PlayRandomly(child, random, 200);
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
}

INSTANTIATE_TEST_SUITE_P(Kitchen, PizzaKitchenSteps, ::testing::Values("cut", "toppings", "bake", "slice", "box"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
