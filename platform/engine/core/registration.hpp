#pragma once

#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

namespace detail {
template <class T>
TypeInfo info_from(TypeDescription& description) {
  TypeInfo info;
  info.short_name = std::move(description.short_name);
  info.full_name = std::move(description.full_name);
  info.module = std::move(description.module);
  info.markers = std::move(description.markers);
  info.cpp_type = typeid(T);
  return info;
}
}  // namespace detail

// Registers a component type: names, module, bases and markers from the
// description; the factory and the callback mask from T itself.
template <class T, class... Bases>
const TypeInfo& register_component(TypeDescription description) {
  static_assert(std::is_base_of_v<Component, T>);
  TypeInfo info = detail::info_from<T>(description);
  info.callbacks = callbacks_of<T>();
  info.is_component = true;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.create_component = [] { return std::make_unique<T>(); };
  }
  std::vector<std::type_index> bases{typeid(Bases)...};
  bases.insert(bases.end(), description.bases.begin(), description.bases.end());
  return TypeRegistry::instance().add(std::move(info), bases);
}

// Registers a plain data type (nested structs, data assets).
template <class T>
const TypeInfo& register_value_type(TypeDescription description) {
  TypeInfo info = detail::info_from<T>(description);
  if constexpr (std::is_default_constructible_v<T>) {
    info.create_value = [] { return std::make_shared<T>(); };
  }
  return TypeRegistry::instance().add(std::move(info), description.bases);
}

// The registered description of T, or (for types nobody registered, such as
// test fixtures) one built from T alone that name lookups do not find.
template <class T>
const TypeInfo& type_info_of() {
  if (const TypeInfo* info = TypeRegistry::instance().find(std::type_index(typeid(T)))) return *info;
  static const TypeInfo unregistered = [] {
    TypeInfo info;
    info.short_name = short_type_name<T>();
    info.full_name = demangled_type_name(typeid(T));
    info.cpp_type = typeid(T);
    info.callbacks = callbacks_of<T>();
    info.is_component = true;
    return info;
  }();
  return unregistered;
}

}  // namespace engine
