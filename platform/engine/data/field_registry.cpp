/*
 * Stores the fields added for each type and serves them as one flat list, inherited fields first.
 * fields_of builds a type's list on first use, find searches that list, and add drops the cached
 * lists.
 */
#include "engine/data/field_registry.hpp"

#include "engine/core/type_registry.hpp"

namespace engine {

namespace {

void collect(const TypeInfo& type, const std::unordered_map<const TypeInfo*, std::deque<Field>>& own,
             std::vector<const Field*>& out) {
  for (const TypeInfo* base : type.bases) collect(*base, own, out);
  const auto it = own.find(&type);
  if (it == own.end()) return;
  // A deque leaves its elements in place on push_back, so these pointers survive later additions.
  for (const Field& field : it->second) out.push_back(&field);
}

}  // namespace

FieldRegistry& FieldRegistry::instance() {
  static FieldRegistry registry;
  return registry;
}

void FieldRegistry::add(const TypeInfo& type, Field field) {
  own_[&type].push_back(std::move(field));
  // Every list goes, since those of derived types contain this type's fields too. Spans from
  // fields_of must not be kept across this call.
  flattened_.clear();
}

std::span<const Field* const> FieldRegistry::fields_of(const TypeInfo& type) const {
  auto it = flattened_.find(&type);
  if (it == flattened_.end()) {
    std::vector<const Field*> fields;
    collect(type, own_, fields);
    it = flattened_.emplace(&type, std::move(fields)).first;
  }
  return it->second;
}

const Field* FieldRegistry::find(const TypeInfo& type, std::string_view name) const {
  for (const Field* field : fields_of(type)) {
    if (field->name == name) return field;
  }
  return nullptr;
}

const FieldRegistry::DataAssetMaker* FieldRegistry::data_asset_maker(const TypeInfo& type) const {
  const auto it = makers_.find(&type);
  return it == makers_.end() ? nullptr : &it->second;
}

}  // namespace engine
