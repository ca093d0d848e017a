#pragma once

#include <string_view>

namespace engine {

// Facts fixed when the binaries are built (set once in the top-level CMakeLists).
struct BuildInfo {
  static constexpr std::string_view kVersionText = GAME_VERSION_TEXT;
  static constexpr std::string_view kIdentifier = GAME_IDENTIFIER;
  static constexpr bool kDevelopmentBuild = GAME_DEVELOPMENT_BUILD;
  static constexpr std::string_view kDefaultAssetRoot = GAME_ASSET_ROOT;
  // Where the build writes generated assets (placeholder art).
  static constexpr std::string_view kDefaultGeneratedAssetRoot = GAME_GENERATED_ASSET_ROOT;
};

}  // namespace engine
