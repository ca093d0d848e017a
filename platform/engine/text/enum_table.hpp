#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/utf8.hpp"

namespace engine {

// One (value, name) row of an enumeration's table.
template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Declares the table of an enumeration once, at namespace scope next to it:
//
//   enum class Fruit { Apple, Pear = 5 };
//   ENGINE_ENUM_TABLE(Fruit, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"})
//
// It defines `enum_table(Fruit)`, which the functions below find by
// argument-dependent lookup. Rows are kept in the order written.
#define ENGINE_ENUM_TABLE(Type, ...)                                   \
  [[maybe_unused]] constexpr auto enum_table(Type) {                   \
    return std::to_array<::engine::EnumEntry<Type>>({__VA_ARGS__});    \
  }

template <class E>
concept HasEnumTable = std::is_enum_v<E> && requires(E value) { enum_table(value); };

template <HasEnumTable E>
inline constexpr auto kEnumEntries = enum_table(E{});

template <HasEnumTable E>
constexpr std::size_t enum_count() {
  return kEnumEntries<E>.size();
}

template <HasEnumTable E>
inline constexpr auto kEnumValues = [] {
  std::array<E, enum_count<E>()> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = kEnumEntries<E>[i].value;
  return values;
}();

// All values in declaration order.
template <HasEnumTable E>
constexpr const auto& enum_values() {
  return kEnumValues<E>;
}

// The name of a value; a value without a row gives its decimal text.
template <HasEnumTable E>
std::string enum_name(E value) {
  for (const auto& entry : kEnumEntries<E>) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The value whose whole name equals `text` ignoring ASCII case. Only names
// parse: no numbers, no surrounding blanks.
template <HasEnumTable E>
std::optional<E> enum_parse(std::string_view text) {
  for (const auto& entry : kEnumEntries<E>) {
    if (text::iequals(entry.name, text)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace engine
