/*
 * Makes data assets from a type name by way of the type and field registries.
 */
#include "service/core/settings/create_settings_asset.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/data/field_registry.hpp"

namespace KWO::Utils {

std::shared_ptr<engine::DataAsset> MakeDataAssetOfType(std::string_view fullTypeName) {
  // Without a ", " find returns npos, so substr keeps the whole text as the name.
  const std::string_view name = fullTypeName.substr(0, fullTypeName.find(", "));
  const engine::TypeInfo* type = engine::TypeRegistry::instance().find(name);
  if (!type) return nullptr;
  const engine::FieldRegistry::DataAssetMaker* maker =
      engine::FieldRegistry::instance().data_asset_maker(*type);
  return maker ? (*maker)().asset : nullptr;
}

}  // namespace KWO::Utils
