#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/enum_table.hpp"
#include "engine/text/number_text.hpp"

namespace KWO::Utils {

// A value as message texts show it: numbers in the shortest decimal form of
// their own type ("0.5", "2"; 0.1f is "0.1"), booleans "True"/"False",
// enumerations by name, texts as they are.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return std::string(engine::text::bool_text(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return engine::text::format_float(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return engine::text::format_double(static_cast<double>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (engine::HasEnumTable<T>) {
    return engine::enum_name(value);
  } else {
    return std::string(std::string_view(value));
  }
}

}  // namespace KWO::Utils
