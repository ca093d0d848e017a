#pragma once

#include "engine/core/registration.hpp"

namespace Game::Scripts {

inline constexpr const char* kPizzaModule = "game_pizza";

// Registers a pizza component type (with its registered bases) under its
// short and full names.
template <class T, class... Bases>
const engine::TypeInfo& Component(const char* short_name, const char* full_name) {
  return engine::register_component<T, Bases...>(
      {.short_name = short_name, .full_name = full_name, .module = kPizzaModule});
}

// Registers a pizza value type (a record inside an authored field).
template <class T>
const engine::TypeInfo& ValueType(const char* short_name, const char* full_name) {
  return engine::register_value_type<T>({.short_name = short_name, .full_name = full_name, .module = kPizzaModule});
}

}  // namespace Game::Scripts
