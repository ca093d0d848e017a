#include "engine/core/type_registry.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/errors.hpp"

namespace engine {

bool TypeInfo::is_a(const TypeInfo& other) const {
  if (this == &other) return true;
  return std::any_of(bases.begin(), bases.end(), [&](const TypeInfo* base) { return base->is_a(other); });
}

bool TypeInfo::has_marker(std::string_view marker) const {
  return std::find(markers.begin(), markers.end(), marker) != markers.end();
}

TypeRegistry& TypeRegistry::instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo& TypeRegistry::add(TypeInfo info, const std::vector<std::type_index>& bases) {
  if (info.full_name.empty()) info.full_name = info.short_name;
  if (by_type_.contains(info.cpp_type) || by_name_.contains(info.short_name) ||
      by_name_.contains(info.full_name)) {
    throw InvalidOperationError("Type '" + info.full_name + "' is registered twice.");
  }
  for (const auto& base : bases) {
    const TypeInfo* base_info = find(base);
    if (!base_info) {
      throw InvalidOperationError("Type '" + info.full_name + "' names a base that is not registered.");
    }
    info.bases.push_back(base_info);
  }
  auto& stored = types_.emplace_back(std::make_unique<TypeInfo>(std::move(info)));
  by_name_.emplace(stored->short_name, stored.get());
  by_name_.emplace(stored->full_name, stored.get());
  by_type_.emplace(stored->cpp_type, stored.get());
  return *stored;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

namespace {

template <class Pred>
std::vector<const TypeInfo*> select(std::span<const std::unique_ptr<TypeInfo>> types, Pred pred) {
  std::vector<const TypeInfo*> out;
  for (const auto& type : types) {
    if (pred(*type)) out.push_back(type.get());
  }
  return out;
}

}  // namespace

std::vector<const TypeInfo*> TypeRegistry::by_module(std::string_view module) const {
  return select(types_, [&](const TypeInfo& t) { return t.module == module; });
}

std::vector<const TypeInfo*> TypeRegistry::by_marker(std::string_view marker) const {
  return select(types_, [&](const TypeInfo& t) { return t.has_marker(marker); });
}

std::unique_ptr<Component> TypeRegistry::create_component(std::string_view name) const {
  const TypeInfo* info = find(name);
  if (!info || !info->create_component) return nullptr;
  return info->create_component();
}

}  // namespace engine
