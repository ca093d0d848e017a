#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/log.hpp"
#include "engine/text/enum_table.hpp"

namespace engine::sdk::ads::json_fields {

// Reads one optional field of an authored SDK file (`source` names the file
// in the warnings): a missing key keeps the target, a value of the wrong
// type warns and keeps it too.
template <class T>
void read(const nlohmann::json& json, std::string_view source, const char* key, T& target) {
  const auto found = json.find(key);
  if (found == json.end()) return;
  bool fits = false;
  if constexpr (std::is_same_v<T, std::string>) {
    fits = found->is_string();
  } else if constexpr (std::is_same_v<T, bool>) {
    fits = found->is_boolean();
  } else {
    fits = found->is_number();
  }
  if (!fits) {
    log_warning(fmt::format("{}: {} has the wrong type", source, key));
    return;
  }
  target = found->get<T>();
}

// An enum field by its name; an unknown name warns and keeps the target.
template <class E>
void read_enum(const nlohmann::json& json, std::string_view source, const char* key, E& target) {
  std::string name;
  read(json, source, key, name);
  if (name.empty()) return;
  if (const auto parsed = enum_parse<E>(name)) {
    target = *parsed;
  } else {
    log_warning(fmt::format("{}: unknown {} \"{}\"", source, key, name));
  }
}

}  // namespace engine::sdk::ads::json_fields
