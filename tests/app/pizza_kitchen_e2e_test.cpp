#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/pizza/data/pizza_names.hpp"
#include "game/pizza/pizza/pizza_manager.hpp"
#include "pizza_kitchen_child.hpp"
#include "support/child/scripted_child.hpp"

namespace {

class PizzaKitchen : public ::testing::TestWithParam<PizzaType::PizzaName> {};

std::vector<PizzaType::PizzaName> EveryPizza() {
  std::vector<PizzaType::PizzaName> pizzas;
  for (int id = 0; id < PizzaType::kPizzaCount; ++id) pizzas.push_back(static_cast<PizzaType::PizzaName>(id));
  return pizzas;
}

// The kitchen started straight as `--scene PizzaCooking` does, with the
// chosen pizza stored: the child cooks it through every step until the
// kitchen asks for the eating scene, and nothing logs an error.
TEST_P(PizzaKitchen, TheChildCooksThePizzaUntilTheEatingScene) {
  const PizzaType::PizzaName pizza = GetParam();
  test_support::ScriptedChild child({.seed = 1, .start_scene = "PizzaCooking"});
  child.engine().prefs().set_int("ID_FOR_COOK", static_cast<int>(pizza));
  pizza_kitchen::CookInTheKitchen(child);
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

// Random input at the start of each of the last steps (and on through them
// while the kitchen lasts) logs no error.
TEST(PizzaKitchenLastSteps, SurviveRandomInput) {
  std::mt19937 random(5);
  for (const char* step : {"bake", "slice", "box"}) {
    SCOPED_TRACE(step);
    test_support::ScriptedChild child({.seed = 1, .start_scene = "PizzaCooking"});
    pizza_kitchen::CookInTheKitchen(child, step);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    child.step(90);  // the step has begun
    pizza_kitchen::PlayRandomly(child, random, 200);
    for (const auto& record : child.log().records()) {
      EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pizzas, PizzaKitchen,
                         ::testing::ValuesIn(EveryPizza()),
                         [](const auto& info) { return std::string(engine::enum_name(info.param)); });

}  // namespace
