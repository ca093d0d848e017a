/*
 * Gives access to the configured bundles and drives their loading. At start-up StaticAwake asks
 * for the main manifest, PrepareLoaders then links the bundles and waits for the scene with build
 * index 0 to unload, and PrepareNext loads the marked bundles one after another. Settings, the
 * chain's position and the scene handler live in BundlesState. Lookups return pointers into the
 * settings' bundle list, so that list must not be resized while they are in use.
 */
#include "service/content/bundles/bundles_manager.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/content/bundles/main_manifest.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/settings/awake_static.hpp"
#include "service/core/ui/canvas_constructor.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO::AssetBundles {

// The state belongs to the current engine and is not a process-wide global.
BundlesState& BundlesState::Current() { return engine::Engine::current().module_state<BundlesState>(); }

BundlesSettingsData* BundlesState::Settings() {
  if (!initialized_) {
    // Set before the outcome is known, so a null result is remembered too: enabling storage later
    // has no effect on this state.
    initialized_ = true;
    if (!KWOSettings::settings().asset_bundle_storage_enabled) return nullptr;
    settings_ = engine_.resources().load<BundlesSettingsData>(BundlesSettingsData::kResourceName);
    // A missing resource gives default settings, so null is left to mean that storage is switched
    // off.
    if (!settings_) settings_ = std::make_shared<BundlesSettingsData>();
    KWODebugExtensions::SetEnabled(KWODebug::AssetBundles, settings_->debug_mode);
  }
  return settings_.get();
}

BundlesSettingsData* BundlesManager::settings() { return BundlesState::Current().Settings(); }

ManagedBundle* BundlesManager::GetBundle(int index) {
  // Without settings the count is 0, so the range test fails before settings() is dereferenced.
  if (index >= 0 && index < CountBundles()) return &settings()->bundles[static_cast<std::size_t>(index)];
  engine::log_error(fmt::format("BundlesManager: no bundle at index {} of {}", index, CountBundles()));
  return nullptr;
}

ManagedBundle* BundlesManager::GetBundle(std::string_view postfix) {
  auto* current = settings();
  if (current == nullptr) return nullptr;
  for (auto& bundle : current->bundles) {
    // The first match wins, and unlike the index lookup a miss is not logged.
    if (bundle.path.postfix == postfix) return &bundle;
  }
  return nullptr;
}

int BundlesManager::CountBundles() {
  const auto* current = settings();
  return current == nullptr ? 0 : static_cast<int>(current->bundles.size());
}

std::shared_ptr<ManagedBundle> BundlesManager::SharedBundle(int index) {
  ManagedBundle* bundle = GetBundle(index);
  if (bundle == nullptr) return nullptr;
  // Shares ownership of the whole settings object while pointing at one bundle inside it, so the
  // bundle lives as long as the result.
  return {BundlesState::Current().SharedSettings(), bundle};
}

void BundlesManager::StaticAwake() {
  AwakeStatic::Done<BundlesManager>();
  if (KWOSettings::AllowedAssetBundles()) MainManifest::GetManifest(PrepareLoaders, false);
}

void BundlesManager::LoadForNextScene(int bundleIndex, ManagedBundle::LoadCallback completed) {
  // The callback is attached before loading starts, so an early finish still reaches it. With a
  // bad index it is not called.
  if (ManagedBundle* bundle = GetBundle(bundleIndex)) bundle->OnNextLoad(std::move(completed)).LoadForNextScene();
}

void BundlesManager::LoadAsync(int bundleIndex, ManagedBundle::LoadCallback completed) {
  if (ManagedBundle* bundle = GetBundle(bundleIndex)) bundle->OnNextLoad(std::move(completed)).LoadAsync();
}

void BundlesManager::UpdateAndReloadAllBundles() {
  MainManifest::GetManifest(MainManifest::UpdateAvailableLanguagesList, true);
  MainManifest::GetManifest([](const ManifestPtr& manifest) { ReloadAllBundlesAndScene(manifest); }, false);
}

void BundlesManager::ReloadAllBundlesAndScene(const ManifestPtr& manifest) {
  // Without a manifest the loaded bundles and the scene stay as they are.
  if (manifest) ReloadAllBundlesAndScene();
}

void BundlesManager::ReloadAllBundlesAndScene() {
  for (int i = 0; i < CountBundles(); ++i) {
    ManagedBundle& bundle = *GetBundle(i);
    // Bundles not loaded now are left alone.
    if (!bundle.isLoaded()) continue;
    // An all-scenes bundle is reloaded at once, so its unload is no mistake.
    const bool all_scenes = std::exchange(bundle.dependentAllScenes, false);
    bundle.Unload(false);
    // Restored before the load is requested, so that loading sees the bundle's real setting.
    bundle.dependentAllScenes = all_scenes;
    bundle.LoadForNextScene();
  }
  // Switching to the current scene comes last, so it is the next scene for which the bundles above
  // were queued.
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName(), -1);
}

// The manifest is not read, so the bundles are prepared even when it is null.
void BundlesManager::PrepareLoaders(const ManifestPtr&) {
  for (int i = 0; i < CountBundles(); ++i) GetBundle(i)->InitDependentLogic(SharedBundle(i));
  auto& scenes = engine::Engine::current().scenes();
  for (std::size_t i = 0; i < scenes.loaded_count(); ++i) {
    if (scenes.loaded_at(i).build_index() == 0) {
      auto& state = BundlesState::Current();
      // Kept in the state so that the handler can later remove itself from the event.
      state.zero_scene_handler.emplace([](engine::Scene scene) {
        if (scene.build_index() != 0) return;
        auto& current = BundlesState::Current();
        // Removal needs the stored handler, so the reset comes after it.
        engine::Engine::current().scenes().scene_unloaded().remove(*current.zero_scene_handler);
        current.zero_scene_handler.reset();
        PrepareNext();
      });
      scenes.scene_unloaded().add(*state.zero_scene_handler);
      return;
    }
  }
  // The boot scene has gone already: the chain starts now.
  PrepareNext();
}

// The index moves on before a load begins, so the callback continues with the next bundle. If only
// 0 and 2 of three need loading, 0 loads, its callback skips 1 and loads 2, and the last callback
// finds index 3 and ends.
void BundlesManager::PrepareNext() {
  auto& state = BundlesState::Current();
  while (state.prepareNowIndex < CountBundles()) {
    ManagedBundle& bundle = *GetBundle(state.prepareNowIndex++);
    if (bundle.IsNeedPrepareLoad()) {
      bundle.OnNextLoad([](const BundlePtr&) { PrepareNext(); }).LoadAsync();
      return;
    }
  }
}

void BundlesManager::AddReloadBundlesToHiddenMenu(engine::ui::RectTransform& parent) {
  CanvasConstructor::AddButton(parent, "Update bundles", [] { UpdateAndReloadAllBundles(); });
}

}  // namespace KWO::AssetBundles
