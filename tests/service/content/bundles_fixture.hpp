#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace KWO::testing {

// An asset root the test writes: the build list InitScene, MainMenu and the
// resources it adds.
class BundlesAssetRoot {
 public:
  BundlesAssetRoot() {
    std::filesystem::create_directories(root_ / "Resources");
    Write("BuildSettings.json",
          R"({"scenes": [{"name": "InitScene", "file": "Scenes/InitScene.scene.json"},
                         {"name": "MainMenu", "file": "Scenes/MainMenu.scene.json"}]})");
  }
  void Write(const std::string& relative, const std::string& text) const {
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  // The project settings with bundles on or off and these extra fields.
  void ProjectSettings(bool bundles_enabled, const std::string& extra_fields = "") const {
    Write("Resources/ProjectSettings.asset.json",
          std::string(R"({"type": "KWOSettingsData", "fields": {"asset_bundle_storage_enabled": )") +
              (bundles_enabled ? "true" : "false") + extra_fields + "}}");
  }
  void BundlesSettings(const std::string& fields) const {
    Write("Resources/AssetBundlesSettings.asset.json",
          R"({"type": "BundlesSettingsData", "fields": {)" + fields + "}}");
  }
  const std::string& path() const { return root_.path(); }

 private:
  test_support::TempFolder root_;
};

inline engine::EngineConfig BundlesConfig(const std::string& asset_root, const std::string& data_folder) {
  engine::EngineConfig config;
  config.asset_root = asset_root;
  config.load_build_list = true;
  config.persistent_data_path = data_folder;
  return config;
}

}  // namespace KWO::testing
