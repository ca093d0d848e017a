/*
 * Checks that the data behind the cutting and topping steps agrees with itself. The pizza database
 * is the reference: its recipes are compared with the pieces in the kitchen's pizza templates, and
 * its dough ids with the dot records of the cutting controller. The templates and the controller
 * are reached through the running scene, so those tests step once first, while the clips are
 * loaded straight from the resources.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/resources/resources.hpp"
#include "game/pizza/cutting/cooking_cutting_controller.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "shipped_game.hpp"

namespace {

using Forvantel::Assets::GameData::Scripts::Cooking::Cutting::CookingCuttingController;
using Game::Scripts::Pizza::EIngredientControllerType;
using Game::Scripts::Pizza::IngredientManager;
using Game::Scripts::Pizza::IngredientManagerToPour;
using Game::Scripts::Pizza::PizzaManager;
using Game::Scripts::Pizza::PizzasManager;
using IngredientType::IngredientName;

// The shipped kitchen, with what the cutting and topping steps rely on.
class PizzaToppingsContentTest : public app_testing::ShippedGame {
 protected:
  PizzaToppingsContentTest() : ShippedGame("PizzaCooking") {}

  // The caller has to keep the returned pointer in a local while it uses recipes, since these are
  // references into the database.
  std::shared_ptr<PizzasDatabase> Database() { return engine_.resources().load<PizzasDatabase>("Pizza/PizzasDatabase"); }
};

// Each pizza has its template, whose pieces match its recipe: a piece per
// count (none for the sauce), at most one per plate point, the cheeses poured
// as a single piece with a brush; the topping sheet is opaque over its disc.
TEST_F(PizzaToppingsContentTest, EveryPizzaHasATemplateWhosePiecesMatchItsRecipe) {
  Step();
  const auto pizzas = engine_.find_objects_of_type<PizzasManager>();
  ASSERT_EQ(pizzas.size(), 1U);
  // The map points into templates held by the manager, so it must not outlive the scene. When two
  // templates carry the same name, emplace keeps the first.
  std::map<PizzaType::PizzaName, const PizzaManager*> templates;
  for (const auto& pizzaTemplate : pizzas[0]->pizzas) {
    ASSERT_TRUE(pizzaTemplate && pizzaTemplate->root());
    const auto* pizza = pizzaTemplate->root()->get_component<PizzaManager>();
    ASSERT_NE(pizza, nullptr);
    templates.emplace(pizza->PizzaName(), pizza);
  }
  const auto database = Database();
  for (int id = 0; id < PizzaType::kPizzaCount; ++id) {
    const Pizza& recipe = database->FindPizza(id);
    SCOPED_TRACE(recipe.name);
    const auto found = templates.find(static_cast<PizzaType::PizzaName>(id));
    ASSERT_NE(found, templates.end());
    const PizzaManager& pizza = *found->second;
    std::map<IngredientName, int> pieces;
    for (const auto& piece : pizza.ingredients) {
      ASSERT_TRUE(piece);
      ++pieces[piece->IngredientName()];
      const bool poured = piece->IngredientControllerType() == EIngredientControllerType::ItemToPour;
      const bool cheese =
          piece->IngredientName() == IngredientName::Mozzarella || piece->IngredientName() == IngredientName::Parmesan;
      // Comparing the two flags checks both directions: a cheese that is not poured fails, and so
      // does a poured piece that is no cheese.
      EXPECT_EQ(poured, cheese) << engine::enum_name(piece->IngredientName());
      if (poured) {
        // The type value alone does not prove the class, so the cast makes sure a piece marked
        // ItemToPour really is an IngredientManagerToPour before its brush is read.
        const auto* pour = dynamic_cast<const IngredientManagerToPour*>(piece.get());
        ASSERT_NE(pour, nullptr);
        EXPECT_NE(pour->IngredientBrush(), nullptr);
      }
      EXPECT_NE(piece->GetOnPizzaSprite(), nullptr);
      EXPECT_NE(piece->GetSprite(), nullptr);
    }
    EXPECT_EQ(pieces.count(IngredientName::TomatoSauce), 0U);
    std::size_t lines = 0;
    for (const Ingridient& line : recipe.ingridients) {
      const auto name = static_cast<IngredientName>(line.ingredient);
      // The sauce is skipped before pieces[name] is reached, because indexing the map would add an
      // entry for it and upset the size check below.
      if (name == IngredientName::TomatoSauce) continue;
      ++lines;
      // Indexing adds a zero for an ingredient without pieces, so a recipe line asking for 3 that
      // has none in the template fails as 0 against 3.
      EXPECT_EQ(pieces[name], line.count) << engine::enum_name(name);
      const bool cheese = name == IngredientName::Mozzarella || name == IngredientName::Parmesan;
      // Five is the limit for an ingredient laid piece by piece, one for a cheese.
      EXPECT_LE(line.count, cheese ? 1 : 5) << engine::enum_name(name);
    }
    // Catches pieces the recipe does not name: with three lines besides the sauce and pieces of
    // four kinds, it compares 4 with 3. An ingredient listed twice in a recipe fails too, as it
    // adds two lines but one entry.
    EXPECT_EQ(pieces.size(), lines);

    const auto& sheet = pizza.PizzaDoughIngredientSprite();
    ASSERT_TRUE(sheet && sheet->sprite);
    EXPECT_EQ(sheet->sprite->pivot(), engine::Vector2(0, 0));
    const engine::Texture& texture = *sheet->sprite->texture();
    // Samples two pixels, the middle and one 135 rows from it. On a sheet of 512 by 512 these
    // would be (256, 256) and (256, 391). An alpha of 255 is fully opaque.
    EXPECT_EQ(texture.get_pixel32(texture.width() / 2, texture.height() / 2).a, 255);
    EXPECT_EQ(texture.get_pixel32(texture.width() / 2, texture.height() / 2 + 135).a, 255) << "opaque over the disc";
    EXPECT_EQ(recipe.dought.sauceSprite->pivot(), engine::Vector2(0, 0));
  }
}

// Every dough of the menu has its dots, the first of them to be tapped.
TEST_F(PizzaToppingsContentTest, EveryDoughHasARecordOfDotsWhoseFirstIsTapped) {
  Step();
  const auto cutters = engine_.find_objects_of_type<CookingCuttingController>();
  ASSERT_EQ(cutters.size(), 1U);
  const auto database = Database();
  for (const Pizza& pizza : database->pizzas) {
    SCOPED_TRACE(pizza.name);
    const auto& records = cutters[0]->DoughDatabase();
    // The dough id is the link between the menu's database and the controller's own records, so a
    // new dough needs an entry in both.
    const auto record = std::find_if(records.begin(), records.end(),
                                     [&pizza](const auto& dough) { return dough.doughID == pizza.doughID; });
    ASSERT_NE(record, records.end());
    // Fatal on purpose: reading front() of an empty list is undefined, so the count has to hold
    // before the next line.
    ASSERT_GE(record->dots.size(), 8U);
    EXPECT_TRUE(record->dots.front().isActive);
  }
}

// The lines and effects of the cutting and topping steps have their clips.
TEST_F(PizzaToppingsContentTest, TheStepsLinesAndEffectsHaveClips) {
  // Four voices in two languages make eight paths, such as
  // "Sounds/MultiLanguage/English/pizza-qz-69".
  for (const char* voice : {"pizza-qz-69", "pizza-qz-70", "pizza-qz-116", "pizza-qz-117"}) {
    for (const char* language : {"English", "Russian"}) {
      EXPECT_NE(engine_.resources().load<engine::AudioClip>(std::string("Sounds/MultiLanguage/") + language + "/" + voice),
                nullptr)
          << language << " " << voice;
    }
  }
  // Effects have no language folder, so each is loaded once.
  for (const char* effect : {"dots", "cut_sound", "cut_tomatoes", "grater", "31"}) {
    EXPECT_NE(engine_.resources().load<engine::AudioClip>(std::string("Sounds/NonLanguage/") + effect), nullptr) << effect;
  }
}

}  // namespace
