#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "service/core/settings/settings_types.hpp"

namespace KWO::AssetBundles {

// One bundle entry of the bundle settings: where it lives, which version it
// has and which scenes need it. Two entries with one path are the same bundle.
class ManagedBundle {
 public:
  // The version folder that selects the global assets version.
  static constexpr std::string_view globalVersionFolder = "gvf";
  // The attempt count that never runs out.
  static constexpr int infinityAttempts = 2147483647;

  PathInfo path;
  std::string versionFolder{globalVersionFolder};
  int allowRestartAfterErrorAttemts = 3;
  std::vector<std::string> dependentScenesArray;
  bool dependentAllScenes = false;
  bool localized = false;
  bool awakePrepare = false;
  bool unloadOnOtherScenes = false;

  ManagedBundle() = default;
  ManagedBundle(PathInfo bundle_path, bool is_localized) : path(std::move(bundle_path)), localized(is_localized) {}

  bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
  bool isInfinityAttemptsRestartAfterError() const { return allowRestartAfterErrorAttemts == infinityAttempts; }

  bool operator==(const ManagedBundle& other) const { return path == other.path; }

  // Registers the type and its authored fields.
  static void Register();
};

}  // namespace KWO::AssetBundles
