/*
 * Makes the content-bundle types known to the engine and adds their start-up calls.
 * RegisterBundleTypes is the entry point: it registers the data types, then the components with
 * their fields, then the hooks. The hooks only store function pointers here; the work behind them
 * starts when their wave runs.
 */
#include "service/content/bundles/bundle_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "service/content/bundles/bundle_loading_progress.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/content/bundles/bundles_settings_data.hpp"
#include "service/content/bundles/image_from_bundle.hpp"
#include "service/content/bundles/language_bundle_progress.hpp"
#include "service/content/bundles/localization_bundles.hpp"
#include "service/content/bundles/managed_bundle.hpp"
#include "service/content/bundles/update_asset_bundles_button.hpp"
#include "service/core/localization/lang_button.hpp"
#include "service/core/startup/startup_hooks.hpp"

namespace KWO::AssetBundles {

namespace {

// Bases follows T with the component's direct base, if it has one here; the module name is the
// same for the whole set.
template <class T, class... Bases>
void Component(const char* short_name, const char* full_name) {
  engine::register_component<T, Bases...>(
      {.short_name = short_name, .full_name = full_name, .module = "service_content"});
}

// A base is registered before the components that name it, so keep that order when adding one.
void RegisterComponents() {
  Component<BundleBehaviour>("BundleBehaviour", "KWO.AssetBundles.BundleBehaviour");
  Component<BundleLoadingProgress, BundleBehaviour>("BundleLoadingProgress", "KWO.AssetBundles.BundleLoadingProgress");
  // Only set-up fields are described. managedBundle and lastValue are working state, filled by
  // Init and update.
  engine::describe<BundleLoadingProgress>()
      .field("bundle", &BundleLoadingProgress::bundle)
      .field("progress", &BundleLoadingProgress::progress)
      .field("percent", &BundleLoadingProgress::percent);
  Component<LanguageBundleProgress, BundleLoadingProgress>("LanguageBundleProgress",
                                                           "KWO.AssetBundles.LanguageBundleProgress");
  // Just the field this class adds; the inherited ones are described on BundleLoadingProgress.
  engine::describe<LanguageBundleProgress>().field("langButton", &LanguageBundleProgress::langButton);
  Component<ImageFromBundle, BundleBehaviour>("ImageFromBundle", "KWO.AssetBundles.ImageFromBundle");
  engine::describe<ImageFromBundle>()
      .field("sprite_name", &ImageFromBundle::sprite_name)
      .field("bundle", &ImageFromBundle::bundle);
  Component<UpdateAssetBundlesButton, BundleBehaviour>("UpdateAssetBundlesButton",
                                                       "KWO.AssetBundles.UpdateAssetBundlesButton");
}

}  // namespace

void RegisterBundleTypes() {
  ManagedBundle::Register();
  BundlesSettingsData::Register();
  RegisterComponents();
  StartupHookTable& hooks = StartupHookTable::Instance();
  // Both rows share one wave, with the manager's added first.
  hooks.Add(StartupWave::AfterFirstScene, "BundlesManager.StaticAwake", &BundlesManager::StaticAwake);
  hooks.Add(StartupWave::AfterFirstScene, "LocalizationBundlesStorage.Init", &LocalizationBundlesStorage::Init);
}

}  // namespace KWO::AssetBundles
