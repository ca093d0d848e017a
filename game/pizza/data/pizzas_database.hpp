#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_asset.hpp"
#include "engine/render/sprite.hpp"
#include "game/pizza/data/pizza_names.hpp"

class PizzasDatabase;

// One recipe line: an ingredient and how many pieces of it.
struct Ingridient {
  PizzaIngredient ingredient = PizzaIngredient::TomatoSauce;
  std::int32_t count = 0;

  Ingridient() = default;
  Ingridient(PizzaIngredient ingredient, std::int32_t count) : ingredient(ingredient), count(count) {}
  bool operator==(const Ingridient&) const = default;
};

// A dough shape: the outline laid out for cutting, its fried look (authored,
// unread) and the sauce shape the gravy boat paints.
struct PizzaDoughForm {
  std::shared_ptr<engine::Sprite> doughSprite;
  std::shared_ptr<engine::Sprite> doughFrySprite;
  std::shared_ptr<engine::Sprite> sauceSprite;
  bool operator==(const PizzaDoughForm&) const = default;
};

// A catalogue entry. `spriteOnPizza`, `spriteOnShelf` and `phase` are
// authored and not read by the game.
struct Ingredient {
  PizzaIngredient ingredientType = PizzaIngredient::TomatoSauce;
  IngredientGroup ingredientGroup = IngredientGroup::None;
  std::shared_ptr<engine::Sprite> sprite;
  std::shared_ptr<engine::Sprite> spriteOnPizza;
  std::shared_ptr<engine::Sprite> spriteOnShelf;
  std::string phase;
};

// One pizza of the menu; `id` equals its `PizzaName` value.
struct Pizza {
  std::int32_t id = 0;
  std::string name;
  std::string sound;
  std::int32_t doughID = 0;
  // Not authored: the dough form at `doughID`, set when the database loads.
  PizzaDoughForm dought;
  std::shared_ptr<engine::Sprite> menuIcon;
  std::shared_ptr<engine::Sprite> menuIcon2;
  std::vector<Ingridient> ingridients;

  Pizza() = default;
  Pizza(std::string name, std::int32_t doughID, std::vector<Ingridient> ingridients)
      : name(std::move(name)), doughID(doughID), ingridients(std::move(ingridients)) {}
  bool operator==(const Pizza&) const = default;

  // `dought` becomes the database's dough form at `doughID` (an index error outside it).
  void InitDought(const PizzasDatabase& database);
  bool HasMozzarella() const;
  bool HasParmesan() const;
  const std::shared_ptr<engine::Sprite>& GetPizzaRecipeSprite() const { return menuIcon; }
  // The first recipe line of that ingredient, or none.
  std::optional<Ingridient> GetIngredientByType(PizzaIngredient ingredientType) const;
};

// What Save writes and Load reads.
struct PizzaSaveContainer {
  std::vector<Pizza> pizzas;
};

// The pizza menu, the dough shapes and the ingredient catalogue: a data
// asset, one shared instance per file for the engine's life.
class PizzasDatabase : public engine::DataAsset {
 public:
  static constexpr const char* FILE_NAME = "PizzasDatabase.dat";

  std::vector<Pizza> pizzas;
  std::vector<PizzaDoughForm> doughForms;
  std::vector<Ingredient> ingredients;

  // Every pizza's `InitDought`, in list order.
  void on_loaded() override;

  // The first pizza with that id; a null-reference error "Pizza not found. ID: <id>" otherwise.
  Pizza& FindPizza(std::int32_t id);
  // A new array of the catalogue entries of that group, in catalogue order.
  std::vector<Ingredient> GetIngredientsByGroup(IngredientGroup group) const;
  // The first catalogue entry of that type, or none.
  const Ingredient* GetIngredientByType(PizzaIngredient pizzaIngredient) const;

  // Appends the pizza and saves. Authoring only, like Save and Load.
  void AddPizza(Pizza pizza);
  // Writes the pizzas to FILE_NAME in the persistent data folder.
  void Save() const;
  // Replaces the pizzas with the file's when it exists; a read error is
  // logged and the pizzas stay as they were.
  void Load();

 private:
  static std::string SavePath();
};

namespace Game::Scripts {
// The data types' names and fields.
void RegisterPizzaDataTypes();
}  // namespace Game::Scripts
