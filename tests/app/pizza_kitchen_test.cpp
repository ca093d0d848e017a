/*
 * Runs the shipped kitchen without any input and checks how it opens: the default pizza and its
 * recipe are laid on the first frame, then the pin becomes active and the scene stays where it is.
 * The single test moves time on itself, so the order of its steps and checks matters.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/resources/resources.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/pizza/pizza/pizza_manager.hpp"
#include "game/pizza/tools/roller_controller.hpp"
#include "shipped_game.hpp"

namespace {

using Game::Scripts::Pizza::PizzaManager;

// The shipped kitchen started as `--scene PizzaCooking` does, with no pizza chosen yet.
class PizzaKitchenTest : public app_testing::ShippedGame {
 protected:
  // Takes no step here, so that the test's own Step() is the first one it asks for.
  PizzaKitchenTest() : ShippedGame("PizzaCooking") {}
};

TEST_F(PizzaKitchenTest, TheFirstFrameLaysTheRawMargaritaAndItsRecipeThenThePinWaitsForTheChild) {
  Step();
  const auto pizzas = engine_.find_objects_of_type<PizzaManager>();
  ASSERT_EQ(pizzas.size(), 1U);
  const PizzaManager& pizza = *pizzas[0];
  EXPECT_EQ(pizza.PizzaName(), PizzaType::PizzaName::Margarita);
  EXPECT_EQ(pizza.transform().parent()->object().name(), "PizzaPlace");
  // The list holds pointers to the four members, so they are read in place and not copied.
  for (const auto* layer : {&pizza.pizzaDoughSprite, &pizza.pizzaDoughSauceSprite,
                            &pizza.pizzaDoughIngredientSprite, &pizza.pizzaBakedSprite}) {
    ASSERT_TRUE(*layer);
    EXPECT_NE((*layer)->sprite, nullptr) << (*layer)->object().name();
  }
  const auto database = engine_.resources().load<PizzasDatabase>("Pizza/PizzasDatabase");
  const engine::SceneObject* board = engine_.find("RecipeBoard");
  ASSERT_NE(board, nullptr);
  // Pizza 0 of the database has to be the same one as the Margarita laid above.
  EXPECT_EQ(board->get_component<engine::SpriteRenderer>()->sprite, database->FindPizza(0).menuIcon);

  // The first step arms the pin a second later; the kitchen then waits for the rolling.
  const auto pins = engine_.find_objects_of_type<Game::Scripts::Cooking::Controller::RollerController>();
  ASSERT_EQ(pins.size(), 1U);
  EXPECT_FALSE(pins[0]->isActive);
  // Dividing by the step length turns ten seconds into a number of steps: at 0.02 seconds a step
  // it would be 500.
  Step(static_cast<int>(10 / kDt));
  EXPECT_TRUE(pins[0]->isActive);
  EXPECT_EQ(Active(), "PizzaCooking");
  for (const auto& record : log_.records()) {
    EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
  }
}

}  // namespace
