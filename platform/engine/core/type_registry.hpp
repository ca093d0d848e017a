#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/callback_mask.hpp"

namespace engine {

class Component;

// What the engine knows about a registered type: names as logs and authored
// data spell them, module, bases, markers, a factory and, for scripts, the
// callbacks it implements.
struct TypeInfo {
  std::string short_name;
  std::string full_name;
  std::string module;
  std::vector<const TypeInfo*> bases;
  std::vector<std::string> markers;
  std::type_index cpp_type = typeid(void);
  std::function<std::unique_ptr<Component>()> create_component;  // empty for abstract or plain types
  std::function<std::shared_ptr<void>()> create_value;             // plain data types
  CallbackMask callbacks;
  bool is_component = false;

  bool is_a(const TypeInfo& other) const;
  bool has_marker(std::string_view marker) const;
};

// Registration record handed to TypeRegistry::add.
struct TypeDescription {
  std::string short_name{};
  std::string full_name{};  // defaults to the short name
  std::string module{};
  std::vector<std::type_index> bases{};
  std::vector<std::string> markers{};
};

// Process-wide table of types, filled by the explicit per-module registration
// functions that the app and every test main call. Lookups are exact.
// Several types may share a short name (a "Jar" in two namespaces); full names
// are unique.
class TypeRegistry {
 public:
  static TypeRegistry& instance();

  // Throws InvalidOperationError on a full name or a type registered before.
  const TypeInfo& add(TypeInfo info, const std::vector<std::type_index>& bases);

  // A full name first, else a short name that one type alone has; a short
  // name shared by several types logs one error naming them and finds nothing.
  const TypeInfo* find(std::string_view short_or_full_name) const;
  const TypeInfo* find(std::type_index type) const;
  std::vector<const TypeInfo*> by_module(std::string_view module) const;
  std::vector<const TypeInfo*> by_marker(std::string_view marker) const;
  std::span<const std::unique_ptr<TypeInfo>> all() const { return types_; }

  // Creates a component of a registered concrete type by short or full name.
  std::unique_ptr<Component> create_component(std::string_view name) const;

  // How authored data names the type: its short name while no other type
  // shares it, else its full name.
  const std::string& authored_name(const TypeInfo& type) const;

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, const TypeInfo*> by_full_name_;
  std::unordered_map<std::string, std::vector<const TypeInfo*>> by_short_name_;
  std::unordered_map<std::type_index, const TypeInfo*> by_type_;
};

}  // namespace engine
