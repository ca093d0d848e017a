/*
 * Turns a pizza or ingredient number into a text by using it as the row of a constant table. The
 * public functions share RowOf for the range check, and the two for pizzas also share PizzaText,
 * which receives the wanted column as a pointer to member and the error to log.
 */
#include "game/pizza/data/pizza_names.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/log/log.hpp"

namespace {

struct PizzaTexts {
  std::string_view display;
  std::string_view voice;
};

// The row order has to follow the numbers in PIZZA_NAME_ROWS: Chili is 3, so it takes the fourth
// row and the voice key qz-28.
constexpr std::array<PizzaTexts, PizzaType::kPizzaCount> kPizzaTexts{{
    {"Pizza \"Margherita\"", "qz-25"},
    {"Hawaiian pizza", "qz-26"},
    {"Neapolitan Pizza", "qz-27"},
    {"Pizza \"Chilli\"", "qz-28"},
    {"Sicilian pizza", "qz-29"},
    {"Seafood pizza", "qz-30"},
    {"Pizza \"Ladies Caprice\"", "qz-31"},
    {"Vegetable pizza", "qz-32"},
    {"Pizza \"Valentine's Day\"", "qz-33"},
    {"Football pizza", "qz-34"},
    {"Pizza \"Fairy Figures\"", "qz-35"},
    {"Gubbo's Special Pizza", "qz-36"},
}};

// Indexed by ingredient number: Pineapple is 3 and gets pizza-qz-94. Entries 0 and 2, TomatoSauce
// and Mayonnaise, are empty on purpose and return without an error.
constexpr std::array<std::string_view, IngredientType::kIngredientCount> kIngredientVoices{
    "",              "pizza-qz-90",  "",             "pizza-qz-94",  "pizza-qz-106", "pizza-qz-91",  "pizza-qz-110",
    "pizza-qz-95",   "pizza-qz-96",  "pizza-qz-97",  "pizza-qz-107", "pizza-qz-98",  "pizza-qz-99",  "pizza-qz-100",
    "pizza-qz-109",  "pizza-qz-103", "pizza-qz-111", "pizza-qz-101", "pizza-qz-102", "pizza-qz-113", "pizza-qz-108",
    "pizza-qz-104",  "pizza-qz-105", "pizza-qz-112", "pizza-qz-114"};

// The row of `value` in a table of `size`, else nothing.
template <class E>
std::optional<std::size_t> RowOf(E value, int size) {
  // The enumerations can hold any 32-bit number after a cast, so the range is checked: for a size
  // of 12, both -1 and 12 give nothing.
  const auto row = static_cast<std::int32_t>(value);
  if (row < 0 || row >= size) return std::nullopt;
  return static_cast<std::size_t>(row);
}

std::string PizzaText(PizzaType::PizzaName name, std::string_view PizzaTexts::*text, std::string_view error) {
  const auto row = RowOf(name, PizzaType::kPizzaCount);
  if (!row) {
    engine::log_error(error);
    return {};
  }
  return std::string(kPizzaTexts[*row].*text);
}

}  // namespace

namespace PizzaType {

std::string FormattedPizzaName(PizzaName name) {
  return PizzaText(name, &PizzaTexts::display, "FormatedPizzaName: PizzaName not found!");
}

std::string GetPizzaPhraseName(PizzaName name) {
  return PizzaText(name, &PizzaTexts::voice, "GetPizzaPhraseName: PizzaName not found!");
}

}  // namespace PizzaType

namespace IngredientType {

std::string GetIngredientPhraseName(IngredientName name) {
  const auto row = RowOf(name, kIngredientCount);
  if (!row) {
    engine::log_error("GetIngredientPhraseName: IngredientName not found!");
    return {};
  }
  return std::string(kIngredientVoices[*row]);
}

}  // namespace IngredientType
