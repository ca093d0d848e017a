#pragma once

#include <type_traits>

#include "engine/text/enum_table.hpp"

// Marks an enumeration with a table as a set of flags: authored values are
// names joined by "|" ("Left|Top"). Write it at namespace scope next to the
// enumeration's ENGINE_ENUM_TABLE.
#define ENGINE_FLAG_ENUM(Type) \
  [[maybe_unused]] constexpr bool is_flag_enum(Type) { return true; }

namespace engine {

template <class E>
concept FlagEnum = HasEnumTable<E> && requires(E value) {
  { is_flag_enum(value) } -> std::same_as<bool>;
};

}  // namespace engine
