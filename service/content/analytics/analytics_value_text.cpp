/*
 * Gives analytics values one common text form for the sinks; MessageOf looks up the message field
 * and converts it through TextOf.
 */
#include "service/content/analytics/analytics_value_text.hpp"

#include <stdexcept>
#include <type_traits>

#include "engine/text/number_text.hpp"

namespace KWO::AnalyticsLog {

std::optional<std::string> TextOf(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::optional<std::string> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, bool>) {
          // Without its own branch a bool would reach std::to_string and read "1" or "0".
          return std::string(v ? "True" : "False");
        } else if constexpr (std::is_same_v<V, float>) {
          return engine::text::format_float(v);
        } else if constexpr (std::is_same_v<V, double>) {
          return engine::text::format_double(v);
        } else {
          return std::to_string(v);
        }
      },
      value);
}

// The first field with the message name decides: if its value is null, the search stops and the
// function throws.
std::string MessageOf(const AnalyticsFields& fields) {
  for (const auto& [name, value] : fields) {
    if (name != kMessageField) continue;
    if (std::optional<std::string> text = TextOf(value)) return *text;
    break;
  }
  throw std::out_of_range("The event has no \"message\" field with a value.");
}

}  // namespace KWO::AnalyticsLog
