#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/registration.hpp"
#include "engine/data/asset.hpp"
#include "engine/data/field_registry.hpp"

namespace engine {

// Base of the types that ".asset.json" files hold: {"type": "<name>",
// "fields": {...}}. Loaded once and shared; run-time changes stay while the
// application runs.
class DataAsset : public Asset {
 public:
  // Runs once per load, after every field is set.
  virtual void on_loaded() {}
};

// Registers a data asset type (a plain type for the field registry) that
// asset files may name; describe its fields with describe<T>().
template <class T>
const TypeInfo& register_data_asset(TypeDescription description) {
  static_assert(std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T>);
  const TypeInfo& type = register_value_type<T>(std::move(description));
  FieldRegistry::instance().add_data_asset_type(type, [] {
    auto asset = std::make_shared<T>();
    return MadeDataAsset{asset, asset.get()};
  });
  return type;
}

}  // namespace engine
