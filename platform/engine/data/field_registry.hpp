#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/field.hpp"

namespace engine {

struct TypeInfo;

// The authored fields of every described type, process-wide next to the type
// registry it extends. A type's list starts with its bases' fields.
class DataAsset;

// A fresh data asset and its `self` for the field accessors.
struct MadeDataAsset {
  std::shared_ptr<DataAsset> asset;
  void* self = nullptr;
};

class FieldRegistry {
 public:
  using DataAssetMaker = std::function<MadeDataAsset()>;

  static FieldRegistry& instance();

  void add(const TypeInfo& type, Field field);
  // Bases' fields first (in base order), then the type's own, in description order.
  std::span<const Field* const> fields_of(const TypeInfo& type) const;
  const Field* find(const TypeInfo& type, std::string_view name) const;

  // Types that ".asset.json" files may name.
  void add_data_asset_type(const TypeInfo& type, DataAssetMaker maker) { makers_[&type] = std::move(maker); }
  const DataAssetMaker* data_asset_maker(const TypeInfo& type) const;

 private:
  std::unordered_map<const TypeInfo*, std::deque<Field>> own_;
  std::unordered_map<const TypeInfo*, DataAssetMaker> makers_;
  mutable std::unordered_map<const TypeInfo*, std::vector<const Field*>> flattened_;
};

}  // namespace engine
