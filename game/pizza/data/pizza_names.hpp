#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/text/enum_table.hpp"

// The rows of the two pairs of parallel enumerations: the database side
// (`PizzaName`, `PizzaIngredient`) and the kitchen templates' side
// (`PizzaType::PizzaName`, `IngredientType::IngredientName`) share names and
// numbers, so a value converts between the members of a pair by its number.
#define PIZZA_NAME_ROWS(X, T) \
  X(T, Margarita, 0) X(T, Hawayska, 1) X(T, Neapolitanska, 2) X(T, Chili, 3) X(T, Siciliyska, 4) \
  X(T, Morska, 5) X(T, Kapruz, 6) X(T, Ovoshchna, 7) X(T, Valentinday, 8) X(T, Football, 9) \
  X(T, Figure, 10) X(T, GubboPizza, 11)

#define PIZZA_INGREDIENT_ROWS(X, T) \
  X(T, TomatoSauce, 0) X(T, Mozzarella, 1) X(T, Mayonnaise, 2) X(T, Pineapple, 3) X(T, Ham, 4) \
  X(T, Parmesan, 5) X(T, Anchovies, 6) X(T, TomatoRings, 7) X(T, Mushrooms, 8) X(T, Basil, 9) \
  X(T, Salami, 10) X(T, OnionRings, 11) X(T, Garlic, 12) X(T, ChilliPepper, 13) X(T, ChickenFillet, 14) \
  X(T, Oregano, 15) X(T, Shrimp, 16) X(T, Olives, 17) X(T, Lettuce, 18) X(T, CrabMeat, 19) \
  X(T, BoiledEgg, 20) X(T, ZucchiniCourgettes, 21) X(T, RedPaprika, 22) X(T, Salmon, 23) \
  X(T, Calamari, 24)

#define PIZZA_ENUM_VALUE(T, name, number) name = number,
#define PIZZA_ENUM_ROW(T, name, number) {T::name, #name},
// The enumeration `Type` of the rows `ROWS` and its name table.
#define PIZZA_ENUMERATION(Type, ROWS)                                  \
  enum class Type : std::int32_t { ROWS(PIZZA_ENUM_VALUE, Type) };    \
  ENGINE_ENUM_TABLE(Type, ROWS(PIZZA_ENUM_ROW, Type))

PIZZA_ENUMERATION(PizzaName, PIZZA_NAME_ROWS)
PIZZA_ENUMERATION(PizzaIngredient, PIZZA_INGREDIENT_ROWS)

enum class IngredientGroup : std::int32_t { None = 0, Fish = 1, Meat = 2, Vegetables = 3 };
ENGINE_ENUM_TABLE(IngredientGroup, {IngredientGroup::None, "None"}, {IngredientGroup::Fish, "Fish"},
                  {IngredientGroup::Meat, "Meat"}, {IngredientGroup::Vegetables, "Vegetables"})

// The kitchen templates' pizza names and their texts.
namespace PizzaType {

PIZZA_ENUMERATION(PizzaName, PIZZA_NAME_ROWS)

inline constexpr int kPizzaCount = 12;

// The display name; outside the twelve pizzas an error is logged and the text is empty.
std::string FormattedPizzaName(PizzaName name);
// The voice key naming the pizza; outside the twelve an error is logged and the text is empty.
std::string GetPizzaPhraseName(PizzaName name);

}  // namespace PizzaType

// The kitchen templates' ingredient names and their voice keys.
namespace IngredientType {

PIZZA_ENUMERATION(IngredientName, PIZZA_INGREDIENT_ROWS)

inline constexpr int kIngredientCount = 25;

// The voice key naming the ingredient: empty for the two sauces; outside the
// catalogue an error is logged and the text is empty.
std::string GetIngredientPhraseName(IngredientName name);

}  // namespace IngredientType

#undef PIZZA_ENUMERATION
#undef PIZZA_ENUM_ROW
#undef PIZZA_ENUM_VALUE

// A value of one member of a parallel pair as the other member: by its number.
template <class To, class From>
  requires std::is_enum_v<To> && std::is_enum_v<From>
constexpr To ConvertByNumber(From value) {
  return static_cast<To>(static_cast<std::int32_t>(value));
}
