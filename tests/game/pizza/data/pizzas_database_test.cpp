/*
 * Tests the pizza database in its two forms: a resource loaded through the engine, and a list of
 * pizzas saved to and read from a file under the persistent data path. After a resource load,
 * on_loaded gives each pizza its dough form, and lookups then work on the filled lists. Failures
 * differ by call: a missing pizza throws, a missing ingredient gives null, and an unreadable file
 * is logged.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/errors.hpp"
#include "engine/render/texture.hpp"
#include "engine/resources/resources.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/pizza/pizza_fixture.hpp"

namespace pizza_testing {
namespace {

// Each call makes a new sprite, so two dough forms built with it do not share one.
std::shared_ptr<engine::Sprite> SmallSprite() {
  return engine::Sprite::create(engine::Texture::create(2, 2), {0, 0, 2, 2}, {0.5F, 0.5F}, 100);
}

class PizzasDatabaseTest : public PizzaTest {
 protected:
  // Goes through the resource system, unlike the database's own Load, which reads the saved file.
  std::shared_ptr<PizzasDatabase> Load() {
    return engine_.resources().load<PizzasDatabase>("Pizza/TestDatabase");
  }
};

TEST_F(PizzasDatabaseTest, TheFileLoadsOnceWithItsFields) {
  auto database = Load();
  ASSERT_NE(database, nullptr);
  // A second load returns the same object, so a change made through one pointer shows through the
  // other.
  EXPECT_EQ(Load(), database);
  ASSERT_EQ(database->pizzas.size(), 3U);
  const Pizza& margherita = database->pizzas[0];
  EXPECT_EQ(margherita.sound, "qz-25");
  EXPECT_EQ(margherita.ingridients, (std::vector<Ingridient>{{PizzaIngredient::TomatoSauce, 1},
                                                            {PizzaIngredient::Mozzarella, 6}}));
  EXPECT_TRUE(margherita.HasMozzarella());
  EXPECT_FALSE(margherita.HasParmesan());
  EXPECT_EQ(margherita.GetIngredientByType(PizzaIngredient::Mozzarella)->count, 6);
  EXPECT_FALSE(margherita.GetIngredientByType(PizzaIngredient::Ham));
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), 0U);
}

TEST_F(PizzasDatabaseTest, LoadingGivesEveryPizzaTheDoughOfItsIndex) {
  PizzasDatabase database;
  database.doughForms = {{SmallSprite(), nullptr, SmallSprite()}, {SmallSprite(), nullptr, nullptr}};
  // The dough indices run against the list order, so pairing pizzas and forms by position would
  // fail.
  database.pizzas = {Pizza("a", 1, {}), Pizza("b", 0, {})};
  database.on_loaded();
  EXPECT_EQ(database.pizzas[0].dought, database.doughForms[1]);
  EXPECT_EQ(database.pizzas[1].dought, database.doughForms[0]);

  // With two forms the valid indices are 0 and 1, so 2 is the first one outside.
  database.pizzas.push_back(Pizza("c", 2, {}));
  EXPECT_THROW(database.on_loaded(), engine::IndexOutOfRangeError);
}

TEST_F(PizzasDatabaseTest, FindPizzaGivesTheFirstMatchElseANullReference) {
  auto database = Load();
  // Searches by id: the list has three pizzas, so 3 could not be a position in it.
  EXPECT_EQ(database->FindPizza(3).name, "Chilli");
  try {
    database->FindPizza(7);
    FAIL() << "no error";
  } catch (const engine::NullReferenceError& error) {
    EXPECT_STREQ(error.what(), "Pizza not found. ID: 7");
  }
}

TEST_F(PizzasDatabaseTest, CatalogueLookupsKeepCatalogueOrder) {
  auto database = Load();
  const auto meat = database->GetIngredientsByGroup(IngredientGroup::Meat);
  ASSERT_EQ(meat.size(), 3U);
  EXPECT_EQ(meat[0].phase, "ham");
  EXPECT_EQ(meat[1].phase, "salami");
  EXPECT_EQ(meat[2].phase, "second ham");
  EXPECT_TRUE(database->GetIngredientsByGroup(IngredientGroup::Fish).empty());
  EXPECT_EQ(database->GetIngredientByType(PizzaIngredient::Ham)->phase, "ham");
  EXPECT_EQ(database->GetIngredientByType(PizzaIngredient::Salmon), nullptr);
}

TEST_F(PizzasDatabaseTest, SaveThenLoadGivesAnEqualList) {
  PizzasDatabase saved;
  Pizza pizza("Seafood", 1, {{PizzaIngredient::Shrimp, 5}, {PizzaIngredient::Salmon, 2}});
  pizza.id = 5;
  pizza.sound = "qz-30";
  // Adding a pizza also writes the file; no separate save is called before the other database
  // loads it.
  saved.AddPizza(pizza);

  PizzasDatabase loaded;
  // Gives Load something to replace, so appending to the list would fail the comparison.
  loaded.pizzas = {Pizza("old", 0, {})};
  loaded.Load();
  EXPECT_EQ(loaded.pizzas, saved.pizzas);
  EXPECT_TRUE(std::filesystem::exists(engine_.facts().persistent_data_path() + "/" + PizzasDatabase::FILE_NAME));
}

TEST_F(PizzasDatabaseTest, LoadKeepsThePizzasWithoutAFileAndLogsAnUnreadableOne) {
  PizzasDatabase database;
  database.pizzas = {Pizza("kept", 0, {})};
  database.Load();
  EXPECT_EQ(database.pizzas.size(), 1U);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);

  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(engine_.facts().persistent_data_path() + "/" + PizzasDatabase::FILE_NAME) << "{not json";
  database.Load();
  // A failed read must leave the list as it was, so the old pizzas may be replaced only once the
  // file has been read successfully.
  ASSERT_EQ(database.pizzas.size(), 1U);
  EXPECT_EQ(database.pizzas[0].name, "kept");
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 1U);
}

}  // namespace
}  // namespace pizza_testing
