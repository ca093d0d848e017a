/*
 * Converts one optional JSON value to text, a boolean or a 64-bit integer. Each getter answers for
 * a missing value first, then tries the JSON types it accepts. The boolean and integer getters
 * throw RemoteConfigError with the value's JSON text when nothing fits.
 */
#include "sdk/analytics/config_value.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "engine/text/utf8.hpp"

namespace engine::sdk::analytics {
namespace {

constexpr std::array<std::string_view, 4> kTrueTexts{"true", "1", "yes", "on"};
constexpr std::array<std::string_view, 5> kFalseTexts{"false", "0", "no", "off", ""};

bool is_one_of(std::string_view value, std::span<const std::string_view> options) {
  for (std::string_view option : options) {
    if (text::iequals(value, option)) return true;
  }
  return false;
}

std::optional<std::int64_t> integer_of(const nlohmann::json& value) {
  // is_number_integer() is true for unsigned numbers as well, so this branch must come first:
  // 9223372036854775808 would otherwise turn negative instead of giving nullopt.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    // The checks come before the cast, which is undefined for a double out of range. 3.0 gives 3,
    // 3.5 differs from its truncation and gives nullopt, and so does NaN, which is unequal to
    // itself.
    const double number = value.get<double>();
    // 2^63 is the first double past the range.
    if (std::trunc(number) != number || number < -9223372036854775808.0 || number >= 9223372036854775808.0) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
  }
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use, so the end check is what rejects
    // "12px".
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return number;
  }
  return std::nullopt;
}

}  // namespace

std::string ConfigValue::as_string() const {
  if (!value_) return {};
  return value_->is_string() ? value_->get<std::string>() : value_->dump();
}

bool ConfigValue::as_bool() const {
  if (!value_) return false;
  if (value_->is_boolean()) return value_->get<bool>();
  if (value_->is_string()) {
    const auto& text = value_->get_ref<const std::string&>();
    if (is_one_of(text, kTrueTexts)) return true;
    if (is_one_of(text, kFalseTexts)) return false;
  }
  // JSON numbers end up here too: the text "1" reads true, but the number 1 throws.
  throw RemoteConfigError(fmt::format("not a boolean: {}", value_->dump()));
}

std::int64_t ConfigValue::as_int64() const {
  if (!value_) return 0;
  if (const auto number = integer_of(*value_)) return *number;
  throw RemoteConfigError(fmt::format("not a 64-bit integer: {}", value_->dump()));
}

}  // namespace engine::sdk::analytics
