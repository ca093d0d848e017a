#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/delegate.hpp"
#include "engine/core/scene.hpp"
#include "service/content/bundles/bundles_settings_data.hpp"
#include "service/content/bundles/managed_bundle.hpp"

namespace engine {
class Engine;
namespace ui {
class RectTransform;
}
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
  // The entry as a shared pointer that keeps the settings alive (offers).
  static std::shared_ptr<ManagedBundle> SharedBundle(int index);

  // Start-up hook of wave 2: with bundles allowed, asks for the manifest and
  // then prepares the loaders.
  static void StaticAwake();
  static void LoadForNextScene(int bundleIndex, ManagedBundle::LoadCallback completed);
  static void LoadAsync(int bundleIndex, ManagedBundle::LoadCallback completed);
  static void UpdateAndReloadAllBundles();
  static void ReloadAllBundlesAndScene(const ManifestPtr& manifest);
  static void ReloadAllBundlesAndScene();
  static void PrepareLoaders(const ManifestPtr& manifest);
  static void PrepareNext();
  // A button "Update bundles" under `parent` that reloads every bundle.
  static void AddReloadBundlesToHiddenMenu(engine::ui::RectTransform& parent);
};

// The per-engine state behind BundlesManager.
class BundlesState {
 public:
  explicit BundlesState(engine::Engine& engine) : engine_(engine) {}
  static BundlesState& Current();

  BundlesSettingsData* Settings();
  const std::shared_ptr<BundlesSettingsData>& SharedSettings() {
    Settings();
    return settings_;
  }
  // The next bundle the background chain looks at.
  int prepareNowIndex = 0;
  // Once on, every download of the run goes to the alternative root.
  bool isUsingAlternativeServer = false;
  // Subscribed to the scene-unloaded event while PrepareLoaders waits for
  // the boot scene to go.
  std::optional<engine::Delegate<void(engine::Scene)>> zero_scene_handler;

 private:
  engine::Engine& engine_;
  bool initialized_ = false;
  std::shared_ptr<BundlesSettingsData> settings_;
};

}  // namespace KWO::AssetBundles
