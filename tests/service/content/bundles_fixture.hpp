/*
 * Sets up bundle loading tests: an asset folder written on the fly, an engine configured from it
 * and a scripted web transport in place of the network. Start must come first, because it creates
 * the engine and the transport that the other helpers use. Loader then begins a load, and Run
 * steps frames until it completes, recording when requests were made. Results gather in the
 * fixture's members, where the tests read them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/app/reachability.hpp"
#include "engine/web/fake_transport.hpp"
#include "engine/web/web_services.hpp"
#include "service/content/bundles/load_asset_bundle.hpp"
#include "service/core/analytics/analytics_manager.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "support/bundle_fixtures.hpp"
#include "support/code_scenes.hpp"
#include "support/temp_folder.hpp"

namespace KWO::testing {

// An asset root the test writes: the build list InitScene, MainMenu and the
// resources it adds.
class BundlesAssetRoot {
 public:
  BundlesAssetRoot() {
    // Needed before the first settings file, since opening an output stream does not create
    // missing folders.
    std::filesystem::create_directories(root_ / "Resources");
    Write("BuildSettings.json",
          R"({"scenes": [{"name": "InitScene", "file": "Scenes/InitScene.scene.json"},
                         {"name": "MainMenu", "file": "Scenes/MainMenu.scene.json"}]})");
  }
  void Write(const std::string& relative, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the file is complete when Write
    // returns. An existing file is replaced, and binary mode keeps the line ends as given.
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  // The project settings with bundles on or off and these extra fields.
  void ProjectSettings(bool bundles_enabled, const std::string& extra_fields = "") const {
    // The extra fields are put straight behind the flag, so they need a leading comma: `, "a": 1`
    // gives `"asset_bundle_storage_enabled": true, "a": 1`.
    Write("Resources/ProjectSettings.asset.json",
          std::string(R"({"type": "KWOSettingsData", "fields": {"asset_bundle_storage_enabled": )") +
              (bundles_enabled ? "true" : "false") + extra_fields + "}}");
  }
  // Here the text is the whole field list, so it starts without a comma.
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

inline constexpr const char* kRoot = "https://cdn.test/files/";
inline constexpr const char* kMirror = "https://mirror.test/files/";
// The expected download address: the storage root, the platform's folder and the bundle name.
// Loader and Run use it by default, so a test that changes the root or platform must pass its own.
inline const std::string kAddress = std::string(kRoot) + "AndroidBundles/english.locale";
inline const std::string kMirrorAddress = std::string(kMirror) + "AndroidBundles/english.locale";

inline std::string BundleBody(std::string name = "english.locale") {
  const auto bytes = test_support::sample_bundle(std::move(name));
  return {bytes.begin(), bytes.end()};
}

// An engine on the scripted transport, with bundles on and the storage root
// kRoot (and the alternative root when asked), booted on the Android profile.
class BundlesEngineTest : public ::testing::Test {
 protected:
  void Start(engine::Platform platform = engine::Platform::Android, const std::string& storage_root = kRoot,
             const std::string& alternative = "", const std::string& bundle_fields = "") {
    // Both settings files are written before the engine is created, so it finds them when it
    // starts.
    root_.ProjectSettings(true, R"(, "global_bundle_storage_path": ")" + storage_root + "\"");
    // The caller's extra fields follow the alternative path and so need a leading comma.
    root_.BundlesSettings(R"("global_bundle_storage_alernativePath": ")" + alternative + "\"" + bundle_fields);
    engine_ = std::make_unique<engine::Engine>(BundlesConfig(root_.path(), data_.path()));
    engine_->facts().set_platform(platform);
    engine_->facts().paths().set_data_dir(data_.path());
    engine_->facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
    auto transport = std::make_unique<engine::web::FakeTransport>();
    // The pointer is taken before ownership moves to the engine. It stays usable only as long as
    // the engine keeps these web services.
    transport_ = transport.get();
    // Put in place before the service core is installed, so the services' requests go to the
    // scripted transport from the start.
    engine_->emplace_module_state<engine::web::WebServices>(std::move(transport));
    engine_->scenes().set_content_loader(std::make_shared<test_support::CodeScenes>());
    InstallServiceCore(*engine_, no_hooks_);
    engine_->step();
    AnalyticsManager::OnLogEvent() += WithToken<void(const std::string&, const AnalyticsManager::Fields&)>(
        this, [this](const std::string&, const AnalyticsManager::Fields& fields) {
          // An event may come without fields, and then there is nothing to record.
          if (!fields) return;
          // Keeps only the values as text, so reports from several events form one flat list
          // without field names.
          for (const auto& entry : *fields) reports_.push_back(AnalyticsValueText(entry.second));
        });
  }

  // Switches scenes and steps until the transition ended.
  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene, 0);
    // At most 200 steps of 0.1 s, or 20 s of engine time. A transition that has not ended by then
    // is not reported here.
    for (int i = 0; i < 200 && SceneLoaderBase::IsLoadingLevel(); ++i) engine_->step(0.1);
  }

  std::shared_ptr<AssetBundles::LoadAssetBundle> Loader(const std::string& address = kAddress) {
    auto loader = AssetBundles::LoadAssetBundle::Create(address);
    loader->OnComplete([this](const AssetBundles::BundlePtr& bundle) {
      // Counted rather than flagged, so a test can notice a load that completes twice. The count
      // also ends the loop in Run.
      ++completions_;
      result_ = bundle;
    });
    return loader;
  }

  // Steps frames of `dt` until the load completed or `seconds` passed,
  // noting the unscaled time of each new request to `url`.
  void Run(double seconds, const std::string& url = kAddress, double dt = 0.1) {
    // Continues from the times already recorded, so a second Run for the same address does not
    // note old requests again.
    int seen = static_cast<int>(request_times_.size());
    // Once a load has completed, a further Run does nothing until completions_ is set back to 0.
    for (double t = 0; t < seconds && completions_ == 0; t += dt) {
      engine_->step(dt);
      // Several requests made within one step are each noted, with the same time.
      for (; seen < transport_->request_count(url); ++seen) {
        request_times_.push_back(engine_->time().unscaled_time_precise());
      }
    }
  }

  BundlesAssetRoot root_;
  test_support::TempFolder data_;
  engine::LogCapture log_;
  StartupHookTable no_hooks_;
  // Declared after the folders, the log capture and the hook table, so it is destroyed before them
  // and can still use them while shutting down.
  std::unique_ptr<engine::Engine> engine_;
  engine::web::FakeTransport* transport_ = nullptr;
  std::vector<std::string> reports_;
  std::vector<double> request_times_;
  int completions_ = 0;
  // Declared after the engine, so the fixture lets go of the bundle before the engine is
  // destroyed.
  AssetBundles::BundlePtr result_;
};

}  // namespace KWO::testing
