#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/resources/resources.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "support/temp_folder.hpp"

namespace {

// The shipped menu: twelve pizzas whose ids are their names' values, each
// with its voice key, pictures and a dough of the list; a recipe names only
// catalogue entries; every picture is generated placeholder art.
TEST(PizzaAssetsTest, TheShippedMenuIsCompleteAndItsPicturesExist) {
  const test_support::TempFolder data;
  engine::LogCapture capture;
  engine::EngineConfig config;
  config.asset_root = GAME_ASSET_ROOT;
  config.persistent_data_path = data.path();
  engine::Engine engine(config);
  const auto database = engine.resources().load<PizzasDatabase>("Pizza/PizzasDatabase");
  ASSERT_NE(database, nullptr);
  for (const auto& record : capture.records()) ADD_FAILURE() << record.message;

  ASSERT_EQ(database->pizzas.size(), static_cast<std::size_t>(PizzaType::kPizzaCount));
  for (int id = 0; id < PizzaType::kPizzaCount; ++id) {
    const Pizza& pizza = database->FindPizza(id);
    SCOPED_TRACE(pizza.name);
    EXPECT_EQ(pizza.sound, PizzaType::GetPizzaPhraseName(static_cast<PizzaType::PizzaName>(id)));
    EXPECT_NE(pizza.menuIcon, nullptr);
    EXPECT_NE(pizza.menuIcon2, nullptr);
    EXPECT_NE(pizza.dought.doughSprite, nullptr);
    EXPECT_NE(pizza.dought.sauceSprite, nullptr);
    EXPECT_FALSE(pizza.ingridients.empty());
    for (const Ingridient& line : pizza.ingridients) {
      EXPECT_NE(database->GetIngredientByType(line.ingredient), nullptr) << engine::enum_name(line.ingredient);
    }
  }
  std::set<PizzaIngredient> catalogue;
  for (const Ingredient& entry : database->ingredients) {
    EXPECT_NE(entry.sprite, nullptr) << engine::enum_name(entry.ingredientType);
    catalogue.insert(entry.ingredientType);
  }
  EXPECT_EQ(catalogue.size(), static_cast<std::size_t>(IngredientType::kIngredientCount));
}

}  // namespace
