#pragma once

#include <cstdint>

#include "engine/data/flag_enum.hpp"
#include "engine/text/enum_table.hpp"

namespace KWO::AssetBundles {

// What the main manifest decides: Disabled switches it off, CheckLanguages
// lets it list the available languages, CheckHashVersion gives each bundle
// its version hash.
enum class ManifestLogic : std::int32_t { Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6 };
ENGINE_ENUM_TABLE(ManifestLogic, {ManifestLogic::Disabled, "Disabled"},
                  {ManifestLogic::CheckLanguages, "CheckLanguages"},
                  {ManifestLogic::CheckHashVersion, "CheckHashVersion"}, {ManifestLogic::CheckAll, "CheckAll"})
ENGINE_FLAG_ENUM(ManifestLogic)

// Whether every bit of `valid` is set in `current`.
constexpr bool HasState(ManifestLogic current, ManifestLogic valid) {
  const auto wanted = static_cast<std::int32_t>(valid);
  return (static_cast<std::int32_t>(current) & wanted) == wanted;
}

}  // namespace KWO::AssetBundles
