#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "service/content/bundles/bundles_settings_data.hpp"

namespace engine {
class Engine;
}

namespace KWO::AssetBundles {

// The managed content bundles of the bundle settings. The settings load at
// the first use: absent while the project settings switch bundles off (then
// no operation finds a bundle), else the resource "AssetBundlesSettings" or
// the fresh defaults.
class BundlesManager {
 public:
  static constexpr int localizedBundle = 0;
  static constexpr int nonLocalizedBundle = 1;

  // The loaded settings, or none with bundles off.
  static BundlesSettingsData* settings();
  // The bundle at `index`; out of range: none and an error.
  static ManagedBundle* GetBundle(int index);
  // The first bundle whose path postfix is `postfix`, else none.
  static ManagedBundle* GetBundle(std::string_view postfix);
  static int CountBundles();
};

// The per-engine state behind BundlesManager.
class BundlesState {
 public:
  explicit BundlesState(engine::Engine& engine) : engine_(engine) {}
  static BundlesState& Current();

  BundlesSettingsData* Settings();
  // The next bundle the background chain looks at.
  int prepareNowIndex = 0;
  // Once on, every download of the run goes to the alternative root.
  bool isUsingAlternativeServer = false;

 private:
  engine::Engine& engine_;
  bool initialized_ = false;
  std::shared_ptr<BundlesSettingsData> settings_;
};

}  // namespace KWO::AssetBundles
