/*
 * Loads the manifest bundle through the base loader and passes on the manifest inside it. Create
 * routes the base class's completion to OnBundleLoadDone, which extracts the manifest and calls
 * the manifest receivers.
 */
#include "service/content/bundles/load_manifest_bundle.hpp"

#include "engine/bundle/bundle.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO::AssetBundles {

std::shared_ptr<LoadManifestBundle> LoadManifestBundle::Create(std::string bundle_url) {
  auto loader = std::make_shared<LoadManifestBundle>(std::move(bundle_url));
  // Zero attempts are left, so the first counted error ends the load with a null manifest.
  loader->AllowUpdateApp(false).AllowRestartAfterError(false);
  // The loader stores this callback itself, so a shared pointer in it would keep the loader alive
  // through a cycle.
  std::weak_ptr<LoadManifestBundle> weak = loader;
  loader->LoadAssetBundle::OnComplete([weak](const BundlePtr& bundle) {
    if (const auto self = weak.lock()) self->OnBundleLoadDone(bundle);
  });
  return loader;
}

std::string LoadManifestBundle::GetMainManifestURL() {
  const ManagedBundle* first = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  // Without a first bundle the main project folder serves as prefix.
  const std::string prefix = first != nullptr ? first->path.prefix : std::string(PathInfo::main_project_folder);
  return PathInfo{prefix, PathInfo::GetPlatformFolderName()}.Path(Languages::Language::None);
}

LoadManifestBundle& LoadManifestBundle::OnComplete(std::function<void(const ManifestPtr&)> callback) {
  manifest_done_ += [callback = std::move(callback)](ManifestPtr manifest) { callback(manifest); };
  return *this;
}

void LoadManifestBundle::OnBundleLoadDone(const BundlePtr& bundle) {
  ManifestPtr manifest;
  if (bundle) {
    manifest = bundle->load_asset<engine::BundleManifest>(engine::BundleManifest::kAssetName);
    // The captured pointer holds the bundle until it is unloaded on the next frame, after the
    // receivers below have run.
    NextFrameCall::Add([bundle] { bundle->unload(false); });
  }
  manifest_done_.InvokeAndClear(manifest);
}

}  // namespace KWO::AssetBundles
