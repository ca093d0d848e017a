#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/bundle.hpp"
#include "service/content/bundles/load_manifest_bundle.hpp"
#include "service/core/scenes/scene_offer.hpp"
#include "service/core/settings/settings_types.hpp"

namespace KWO::AssetBundles {

// One bundle entry of the bundle settings: where it lives, which version it
// has and which scenes need it, with its loaded bundle and its loader. As a
// scene offer (priority 500, never interposing) it makes transitions load it
// before a listed scene and unload it on the way elsewhere when asked to.
// Two entries with one path are the same bundle. Copies share the run-time
// part (bundle, loader, eachLoad).
class ManagedBundle : public ISceneOffer {
 public:
  using Language = Languages::Language;
  using LoadCallback = std::function<void(const BundlePtr&)>;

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

  bool isLoaded() const { return runtime_->bundle != nullptr; }
  const BundlePtr& loadedBundle() const { return runtime_->bundle; }
  float progress() const;
  bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
  bool isInfinityAttemptsRestartAfterError() const { return allowRestartAfterErrorAttemts == infinityAttempts; }
  std::string name() const;
  const std::shared_ptr<LoadAssetBundle>& loader() const { return runtime_->loader; }
  SafeEvent<void(BundlePtr)>& eachLoad() { return runtime_->eachLoad; }

  std::string GetURL(Language lang) const;
  std::string ToString() const;
  void InitHash();
  void SetHash(const ManifestPtr& manifest);
  bool IsCached() const;
  bool IsCached(Language lang, const engine::web::Hash128& hash) const;
  ManagedBundle& SetTargetLang(Language lang);

  LoadAssetBundle& PrepareLoader(const std::string& url = "");
  ManagedBundle& OnComplete(LoadCallback callback);
  ManagedBundle& OnNextLoad(LoadCallback callback) { return OnComplete(std::move(callback)); }
  ManagedBundle& WaitNetworkReachable(bool wait);
  ManagedBundle& AllowUpdateApp(bool allow);
  ManagedBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? 3 : 0); }
  ManagedBundle& AllowRestartAfterError(int attempts);
  ManagedBundle& LoadForNextScene();
  ManagedBundle& LoadAsync();
  ManagedBundle& LoadOnZeroScene();
  ManagedBundle& AbortLoad();
  void Dispose();
  void Unload(bool unloadAllLoadedObjects);
  template <class T>
  bool TryLoadAsset(std::string_view asset_name, std::shared_ptr<T>& result) const;

  // Registers as an offer or loads now, as the entry asks.
  void InitDependentLogic(const std::shared_ptr<ManagedBundle>& self);
  bool IsNeedPrepareLoad();

  bool operator==(const ManagedBundle& other) const { return path == other.path; }

  int priority() const override { return 500; }
  bool IsEmpty() override { return dependentAllScenes || dependentScenesArray.empty(); }
  bool IsValid() override { return true; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::vector<std::string> ScenesList() const override { return dependentScenesArray; }
  std::string OfferScene() const override { return name(); }

  // Registers the type and its authored fields.
  static void Register();

 private:
  struct Runtime {
    BundlePtr bundle;
    std::shared_ptr<LoadAssetBundle> loader;
    SafeEvent<void(BundlePtr)> eachLoad;
  };

  bool PrepareLoadAction();
  void OnBundleLoaded(const BundlePtr& bundle);
  bool Lists(const std::string& scene) const;

  std::shared_ptr<Runtime> runtime_ = std::make_shared<Runtime>();
};

template <class T>
bool ManagedBundle::TryLoadAsset(std::string_view asset_name, std::shared_ptr<T>& result) const {
  result = isLoaded() ? runtime_->bundle->template load_asset<T>(asset_name) : nullptr;
  return result != nullptr;
}

}  // namespace KWO::AssetBundles
