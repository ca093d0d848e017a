#pragma once

#include <string>
#include <vector>

#include "engine/data/data_asset.hpp"
#include "service/content/bundles/managed_bundle.hpp"
#include "service/content/bundles/manifest_logic.hpp"

namespace KWO::AssetBundles {

// The bundle settings asset ("AssetBundlesSettings"), authored as JSON under
// these field names. A fresh object holds the defaults: manifest off, a fresh
// manifest every 7 days, the language bundles and the language-independent one.
class BundlesSettingsData : public engine::DataAsset {
 public:
  static constexpr const char* kResourceName = "AssetBundlesSettings";

  ManifestLogic manifest_state = ManifestLogic::Disabled;
  int update_manifest_delay = 7;
  bool debug_mode = false;
  bool wait_network_for_sounds = false;
  std::string global_bundle_storage_alernativePath;
  std::vector<ManagedBundle> bundles = DefaultBundles();

  static std::vector<ManagedBundle> DefaultBundles();

  // Warns once about entries that share a path: they count as one bundle.
  void on_loaded() override;

  // Registers the asset type and its authored fields.
  static void Register();
};

}  // namespace KWO::AssetBundles
