#pragma once

#include <string_view>
#include <vector>

namespace engine {
struct TypeInfo;
}

namespace KWO {

// Types by the module that registered them. The module names are the type
// registry's: the game's shell, the content services (where the content
// bundles live); the editor and video modules do not exist in this build.
struct UsedAssemblies {
  static constexpr std::string_view custom = "game_shell";
  static constexpr std::string_view custom_editor = "Game.Editor";
  static constexpr std::string_view kwo_ads_editor = "KWO.ADS.Editor";
  static constexpr std::string_view asset_bundles = "service_content";
  static constexpr std::string_view asset_bundles_editor = "KWO.AssetBundles.Editor";
  static constexpr std::string_view video = "KWO.Video";

  // Every type of the module in registration order; empty for a module that
  // registered none.
  static std::vector<const engine::TypeInfo*> TryGetTypes(std::string_view assembly_name);
  // The type of that short or full name in the module, or null.
  static const engine::TypeInfo* TryGetType(std::string_view assembly_name, std::string_view type_name);
};

}  // namespace KWO
