/*
 * Looks up pizzas and ingredients, keeps the pizzas in a JSON save file and registers the data
 * types with the engine. on_loaded gives each pizza its dough form. Save and Load pass the pizzas
 * through a PizzaSaveContainer, whose fields are written and read by the descriptions made in
 * RegisterPizzaDataTypes, so the registration has to run before either of them.
 */
#include "game/pizza/data/pizzas_database.hpp"

#include <algorithm>
#include <fstream>
#include <typeindex>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/data/describe.hpp"
#include "engine/render/sprite_codec.hpp"
#include "engine/data/field_context.hpp"
#include "engine/data/field_io.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"

namespace {

// The registered description of the file's record.
const engine::TypeInfo& SaveContainerType() {
  return *engine::TypeRegistry::instance().find(std::type_index(typeid(PizzaSaveContainer)));
}

bool HasIngredient(const Pizza& pizza, PizzaIngredient ingredient) {
  return pizza.GetIngredientByType(ingredient).has_value();
}

}  // namespace

void Pizza::InitDought(const PizzasDatabase& database) {
  // With three dough forms the ids 0 to 2 pass, while -1 or 3 throws. Called from on_loaded, the
  // exception also ends the loop there, so the pizzas after the bad one are not reached.
  if (doughID < 0 || static_cast<std::size_t>(doughID) >= database.doughForms.size()) {
    throw engine::IndexOutOfRangeError("Index was outside the bounds of the array.");
  }
  dought = database.doughForms[static_cast<std::size_t>(doughID)];
}

bool Pizza::HasMozzarella() const { return HasIngredient(*this, PizzaIngredient::Mozzarella); }

bool Pizza::HasParmesan() const { return HasIngredient(*this, PizzaIngredient::Parmesan); }

// Gives a copy of the first matching line, so changing the result leaves the pizza as it was.
std::optional<Ingridient> Pizza::GetIngredientByType(PizzaIngredient ingredientType) const {
  const auto line = std::ranges::find(ingridients, ingredientType, &Ingridient::ingredient);
  if (line == ingridients.end()) return std::nullopt;
  return *line;
}

// dought is not among the described fields of Pizza, so it is derived from doughID here.
void PizzasDatabase::on_loaded() {
  for (Pizza& pizza : pizzas) pizza.InitDought(*this);
}

// The first pizza with the id wins. The reference points into pizzas, so it must not be kept
// across AddPizza or Load, which can move or replace the elements.
Pizza& PizzasDatabase::FindPizza(std::int32_t id) {
  const auto pizza = std::ranges::find(pizzas, id, &Pizza::id);
  if (pizza == pizzas.end()) throw engine::NullReferenceError("Pizza not found. ID: " + std::to_string(id));
  return *pizza;
}

std::vector<Ingredient> PizzasDatabase::GetIngredientsByGroup(IngredientGroup group) const {
  std::vector<Ingredient> found;
  // The matches keep their catalogue order, and a group without ingredients gives an empty list.
  std::ranges::copy_if(ingredients, std::back_inserter(found),
                       [group](const Ingredient& entry) { return entry.ingredientGroup == group; });
  return found;
}

// The pointer leads into ingredients and holds only while that list is unchanged; an ingredient
// missing from the catalogue gives null.
const Ingredient* PizzasDatabase::GetIngredientByType(PizzaIngredient pizzaIngredient) const {
  const auto entry = std::ranges::find(ingredients, pizzaIngredient, &Ingredient::ingredientType);
  return entry == ingredients.end() ? nullptr : &*entry;
}

void PizzasDatabase::AddPizza(Pizza pizza) {
  pizzas.push_back(std::move(pizza));
  Save();
}

std::string PizzasDatabase::SavePath() {
  return engine::Engine::current().facts().persistent_data_path() + "/" + FILE_NAME;
}

// The serializer is the engine's field writer: the file holds the container's
// fields as JSON, sprites by their resource paths.
void PizzasDatabase::Save() const {
  const PizzaSaveContainer container{pizzas};
  engine::WriteContext context;
  const nlohmann::json fields = engine::write_fields(SaveContainerType(), &container, context);
  // Truncating drops the earlier contents, so the file holds the full current list after a save
  // and not just the added pizza.
  std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << fields.dump();
}

void PizzasDatabase::Load() {
  std::ifstream file(SavePath(), std::ios::binary);
  // Without a file, as before the first save, the pizzas stay as they are.
  if (!file) return;
  try {
    engine::Engine& engine = engine::Engine::current();
    PizzaSaveContainer container;
    engine::ReadContext context(FILE_NAME, engine.resources(), engine);
    engine::read_fields(SaveContainerType(), &container, nlohmann::json::parse(file), context);
    // Reached only when parsing and reading have both succeeded; an exception before this point is
    // logged and leaves the old list in place.
    pizzas = std::move(container.pizzas);
  } catch (const std::exception& error) {
    engine::log_error(error.what());
  }
}

namespace Game::Scripts {

namespace {

template <class T>
void ValueType(const char* name) {
  engine::register_value_type<T>({.short_name = name, .full_name = name, .module = "game_pizza"});
}

}  // namespace

// The field strings name the members in the saved JSON, so renaming one breaks the match with
// files already written. A member that is not described here is not saved.
void RegisterPizzaDataTypes() {
  ValueType<Ingridient>("Ingridient");
  engine::describe<Ingridient>().field("ingredient", &Ingridient::ingredient).field("count", &Ingridient::count);
  ValueType<PizzaDoughForm>("PizzaDoughForm");
  engine::describe<PizzaDoughForm>()
      .field("doughSprite", &PizzaDoughForm::doughSprite)
      .field("doughFrySprite", &PizzaDoughForm::doughFrySprite)
      .field("sauceSprite", &PizzaDoughForm::sauceSprite);
  ValueType<Ingredient>("Ingredient");
  engine::describe<Ingredient>()
      .field("ingredientType", &Ingredient::ingredientType)
      .field("ingredientGroup", &Ingredient::ingredientGroup)
      .field("sprite", &Ingredient::sprite)
      .field("spriteOnPizza", &Ingredient::spriteOnPizza)
      .field("spriteOnShelf", &Ingredient::spriteOnShelf)
      .field("phase", &Ingredient::phase);
  ValueType<Pizza>("Pizza");
  engine::describe<Pizza>()
      .field("id", &Pizza::id)
      .field("name", &Pizza::name)
      .field("sound", &Pizza::sound)
      .field("doughID", &Pizza::doughID)
      .field("menuIcon", &Pizza::menuIcon)
      .field("menuIcon2", &Pizza::menuIcon2)
      .field("ingridients", &Pizza::ingridients);
  ValueType<PizzaSaveContainer>("PizzaSaveContainer");
  engine::describe<PizzaSaveContainer>().field("pizzas", &PizzaSaveContainer::pizzas);
  engine::register_data_asset<PizzasDatabase>(
      {.short_name = "PizzasDatabase", .full_name = "PizzasDatabase", .module = "game_pizza"});
  engine::describe<PizzasDatabase>()
      .field("pizzas", &PizzasDatabase::pizzas)
      .field("doughForms", &PizzasDatabase::doughForms)
      .field("ingredients", &PizzasDatabase::ingredients);
}

}  // namespace Game::Scripts
