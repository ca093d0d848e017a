#pragma once

#include <memory>
#include <string>

#include "engine/bundle/bundle_manifest.hpp"
#include "service/content/bundles/load_asset_bundle.hpp"

namespace KWO::AssetBundles {

using ManifestPtr = std::shared_ptr<engine::BundleManifest>;

// The loader of the main manifest bundle: no update dialog, no retries; its
// own OnLoadDone hands out the manifest read from the bundle (or none).
class LoadManifestBundle final : public LoadAssetBundle {
 public:
  explicit LoadManifestBundle(std::string bundle_url) : LoadAssetBundle(std::move(bundle_url)) {}
  static std::shared_ptr<LoadManifestBundle> Create(std::string bundle_url = GetMainManifestURL());

  // Bundle 0's root with the platform folder name as the file name, for no language.
  static std::string GetMainManifestURL();

  SafeEvent<void(ManifestPtr)>& OnManifestDone() { return manifest_done_; }
  LoadManifestBundle& OnComplete(std::function<void(const ManifestPtr&)> callback);

 private:
  void OnBundleLoadDone(const BundlePtr& bundle);

  SafeEvent<void(ManifestPtr)> manifest_done_;
};

}  // namespace KWO::AssetBundles
