#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/analytics/json_lines_file.hpp"

namespace engine::analytics {

// The JSON type name of a recorded value.
inline std::string_view json_type_name(const std::string&) { return "string"; }
inline std::string_view json_type_name(std::int32_t) { return "int32"; }
inline std::string_view json_type_name(std::int64_t) { return "int64"; }
inline std::string_view json_type_name(float) { return "float"; }
inline std::string_view json_type_name(double) { return "double"; }

// {"key": key, "type": <type name>, "value": value}.
template <class... T>
nlohmann::ordered_json typed_field_json(std::string_view key, const std::variant<T...>& value) {
  return std::visit(
      [&](const auto& v) { return nlohmann::ordered_json{{"key", key}, {"type", json_type_name(v)}, {"value", v}}; },
      value);
}

// Records one call of an analytics back end: warns about an invalid event
// name, appends {"call", "name", "fields"} to the file and logs the line as
// "<service>: <line>".
void record_event(JsonLinesFile& file, std::string_view service, std::string_view call, std::string_view name,
                  nlohmann::ordered_json fields);

// Appends and logs {"call", "value"} for a setting.
void record_setting(JsonLinesFile& file, std::string_view service, std::string_view call, bool value);

}  // namespace engine::analytics
