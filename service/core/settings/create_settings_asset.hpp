#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/data_asset.hpp"
#include "service/core/settings/used_assemblies.hpp"

namespace KWO::Utils {

// The data asset type named by the part of `fullTypeName` before the first
// ", " (a module part after it is ignored: full names are unique), made
// fresh with its defaults; null when the registry has no such data asset type.
std::shared_ptr<engine::DataAsset> MakeDataAssetOfType(std::string_view fullTypeName);

// A fresh settings object with its built-in defaults, for a settings asset
// that cannot be read. There is no editor here: nothing asks and nothing is
// saved.
template <class T>
requires std::is_base_of_v<engine::DataAsset, T> std::shared_ptr<T> CreateSettingsAsset(
    std::string_view /*path*/, bool /*askCreateAsset*/) {
  return std::make_shared<T>();
}

// The same of the named type when it is a T, else of T itself.
template <class T>
requires std::is_base_of_v<engine::DataAsset, T> std::shared_ptr<T> CreateSettingsAssetWithType(
    std::string_view /*path*/, std::string_view fullTypeName) {
  if (auto named = std::dynamic_pointer_cast<T>(MakeDataAssetOfType(fullTypeName))) return named;
  return std::make_shared<T>();
}

// The same for a type name of the game's own module.
template <class T>
requires std::is_base_of_v<engine::DataAsset, T> std::shared_ptr<T> CreateSettingsAsset(
    std::string_view path, std::string_view typeName) {
  return CreateSettingsAssetWithType<T>(path,
                                        std::string(typeName) + ", " + std::string(UsedAssemblies::custom));
}
// A text literal names a type (it would otherwise pick the bool form).
template <class T>
requires std::is_base_of_v<engine::DataAsset, T> std::shared_ptr<T> CreateSettingsAsset(
    std::string_view path, const char* typeName) {
  return CreateSettingsAsset<T>(path, std::string_view(typeName));
}

}  // namespace KWO::Utils
