/*
 * Holds the registered types and indexes each by C++ type, full name and short name. add() fills
 * all the tables together, and bases must be registered before the types that name them. Name
 * lookups prefer full names, and authored_name() picks a spelling that find() resolves back to the
 * same type.
 */
#include "engine/core/type_registry.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/component.hpp"
#include "engine/core/errors.hpp"
#include "engine/log/log.hpp"

namespace engine {

// Compares addresses, so both sides must be the registry's own entries, not copies. The recursion
// ends because a base is registered before its derived types.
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
  // This check and the base lookup run before any table changes, so a throw leaves the registry as
  // it was.
  if (by_type_.contains(info.cpp_type) || by_full_name_.contains(info.full_name)) {
    throw InvalidOperationError("Type '" + info.full_name + "' is registered twice.");
  }
  for (const auto& base : bases) {
    const TypeInfo* base_info = find(base);
    if (!base_info) {
      throw InvalidOperationError("Type '" + info.full_name + "' names a base that is not registered.");
    }
    info.bases.push_back(base_info);
  }
  // Each entry has its own allocation, so the pointers in the maps and in other types' bases stay
  // valid when types_ grows.
  auto& stored = types_.emplace_back(std::make_unique<TypeInfo>(std::move(info)));
  by_full_name_.emplace(stored->full_name, stored.get());
  by_short_name_[stored->short_name].push_back(stored.get());
  by_type_.emplace(stored->cpp_type, stored.get());
  return *stored;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  const std::string key(name);
  // A full name wins even if other types have the same text as their short name.
  if (auto full = by_full_name_.find(key); full != by_full_name_.end()) return full->second;
  auto shared = by_short_name_.find(key);
  if (shared == by_short_name_.end()) return nullptr;
  const std::vector<const TypeInfo*>& candidates = shared->second;
  if (candidates.size() == 1) return candidates.front();
  std::vector<std::string_view> full_names;
  for (const TypeInfo* candidate : candidates) full_names.push_back(candidate->full_name);
  log_error(fmt::format("The type name '{}' is ambiguous: it names {}. Write the full name.", name,
                        fmt::join(full_names, ", ")));
  return nullptr;
}

const std::string& TypeRegistry::authored_name(const TypeInfo& type) const {
  const auto shared = by_short_name_.find(type.short_name);
  const bool unique = shared != by_short_name_.end() && shared->second.size() == 1 && shared->second.front() == &type;
  // The short name is also refused when it is some type's full name, since find() would return
  // that type first.
  return unique && !by_full_name_.contains(type.short_name) ? type.short_name : type.full_name;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

namespace {

// Results keep registration order.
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

// Returns null for an unknown or ambiguous name and for a type without a factory.
std::unique_ptr<Component> TypeRegistry::create_component(std::string_view name) const {
  const TypeInfo* info = find(name);
  if (!info || !info->create_component) return nullptr;
  return info->create_component();
}

}  // namespace engine
