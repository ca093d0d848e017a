/*
 * Turns a bundle entry of the settings into an address, a loader and finally a bundle in memory,
 * the last two kept in the shared Runtime. The configuring calls go through PrepareLoader, which
 * creates the loader on first need. The three Load calls go through PrepareLoadAction, which
 * either answers from the bundle in memory or hooks up OnBundleLoaded and lets the load start. The
 * scene offer methods drive the same calls from scene transitions.
 */
#include "service/content/bundles/managed_bundle.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/text/utf8.hpp"
#include "engine/web/web_services.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/content/bundles/main_manifest.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/settings/const_settings.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO::AssetBundles {

namespace {

void Log(std::string_view message) { KWODebugExtensions::Log(KWODebug::AssetBundles, message); }

std::string LastSegment(const std::string& text) {
  const auto slash = text.rfind('/');
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

bool IsCachedLogged(const std::string& address, const engine::web::Hash128& hash) {
  const bool cached = engine::Engine::current().module_state<engine::web::WebServices>().cache().is_cached(address, hash);
  Log(std::string("Cached ") + (cached ? "True" : "False"));
  return cached;
}

}  // namespace

float ManagedBundle::progress() const {
  // A present loader wins over a loaded bundle, so while one language replaces another the
  // progress is that of the new load, not 1.
  if (runtime_->loader) return runtime_->loader->progress();
  return isLoaded() ? 1.F : 0.F;
}

std::string ManagedBundle::name() const {
  // The loader's address decides first, so after SetTargetLang the name is that of the requested
  // language even while another one is in memory. PrepareLoadAction and SetHash depend on this.
  if (runtime_->loader) return LastSegment(runtime_->loader->bundle_url());
  if (localized) return std::string(engine::enum_name(LocalizationManager::GetLanguage())) + path.postfix;
  return LastSegment(path.postfix);
}

std::string ManagedBundle::GetURL(Language lang) const {
  const std::string version = versionFolder == globalVersionFolder
                                  ? KWOSettings::settings().global_assets_version_folder()
                                  : versionFolder;
  return path.Path(lang, engine::Engine::current().facts().streaming_assets_path(), PathInfo::GetPlatformFolderName(),
                   version, true, true);
}

std::string ManagedBundle::ToString() const {
  return GetURL(localized ? LocalizationManager::GetLanguage() : Language::None);
}

void ManagedBundle::InitHash() {
  const auto* settings = BundlesManager::settings();
  if (settings != nullptr && HasState(settings->manifest_state, ManifestLogic::CheckHashVersion)) {
    // A settled manifest is answered within this call, so the loader has to be stored before
    // InitHash runs. In the other branches PrepareLoader is entered again, but with a loader
    // present and no address it does not come back here.
    MainManifest::GetManifest([self = this](const ManifestPtr& manifest) { self->SetHash(manifest); },
                              false);
  } else if (versionFolder == globalVersionFolder) {
    PrepareLoader().SetGlobalVersion();
  } else {
    PrepareLoader().SetVersion(ConstSettings::GetVersionNumber(versionFolder));
  }
}

void ManagedBundle::SetHash(const ManifestPtr& manifest) {
  // The loader may have been dropped by the time the manifest arrives. When no name matches, the
  // loader keeps the hash it had. An address ending in "/voices.ab" matches a manifest item
  // "Voices.ab", as case is ignored.
  if (!manifest || !runtime_->loader) return;
  const std::string wanted = name();
  for (const auto& item : manifest->bundles()) {
    if (engine::text::iequals(item.name, wanted)) {
      runtime_->loader->SetHash(item.hash);
      return;
    }
  }
}

bool ManagedBundle::IsCached() const {
  return runtime_->loader && IsCachedLogged(runtime_->loader->bundle_url(), runtime_->loader->bundle_hash);
}

bool ManagedBundle::IsCached(Language lang, const engine::web::Hash128& hash) const {
  return IsCachedLogged(GetURL(lang), hash);
}

ManagedBundle& ManagedBundle::SetTargetLang(Language lang) {
  PrepareLoader(GetURL(lang));
  return *this;
}

LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url) {
  // An empty address means "keep the current one", or for a new loader the one from ToString. A
  // changed address needs a new hash, so InitHash runs again. The attempt count is passed on at
  // each call, so the entry's field overrides a count set on the loader directly.
  auto& loader = runtime_->loader;
  if (!loader) {
    loader = LoadAssetBundle::Create(url.empty() ? ToString() : url);
    loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
    InitHash();
  } else if (!url.empty()) {
    loader->SetURL(url);
    InitHash();
  }
  return loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
}

ManagedBundle& ManagedBundle::OnComplete(LoadCallback callback) {
  PrepareLoader().OnComplete(std::move(callback));
  return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait) {
  PrepareLoader().SetWaitNetworkReachable(wait);
  return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
  PrepareLoader().AllowUpdateApp(allow);
  return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
  // Stored before PrepareLoader, which reads the field and hands it to the loader.
  allowRestartAfterErrorAttemts = attempts;
  PrepareLoader();
  return *this;
}

ManagedBundle& ManagedBundle::LoadForNextScene() {
  // A finished loader without a loaded bundle is left from a failed run. It is thrown away, along
  // with the callbacks added to it, so that the load below starts with a fresh one.
  if (!isLoaded() && runtime_->loader && runtime_->loader->isDone()) Dispose();
  Log(std::string("State: ") + (runtime_->loader && runtime_->loader->isDone() ? "True" : "False"));
  if (PrepareLoadAction()) {
    Log("Init load for next scene bundle: " + name());
    runtime_->loader->LoadForNextScene();
  }
  return *this;
}

ManagedBundle& ManagedBundle::LoadAsync() {
  if (PrepareLoadAction()) {
    Log("Init Async load bundle: " + name());
    runtime_->loader->LoadAsync();
  }
  return *this;
}

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
  if (PrepareLoadAction()) {
    Log("Init Zero scene load bundle: " + name());
    runtime_->loader->LoadOnZeroScene();
  }
  return *this;
}

ManagedBundle& ManagedBundle::AbortLoad() {
  // The loader is detached before it is disposed, so code running during Dispose already sees the
  // entry without one. A bundle in memory stays.
  if (const auto loader = std::exchange(runtime_->loader, nullptr)) loader->Dispose();
  return *this;
}

void ManagedBundle::Dispose() {
  AbortLoad();
  Unload(false);
}

void ManagedBundle::Unload(bool unloadAllLoadedObjects) {
  const auto bundle = std::exchange(runtime_->bundle, nullptr);
  if (!bundle) return;
  Log("Unload from memory " + bundle->name());
  // This only reports; the bundle is unloaded all the same.
  if (dependentAllScenes) {
    KWODebugExtensions::Error(KWODebug::AssetBundles,
                              bundle->name() +
                                  " is dependent all scenes but you call unload Bundle. You must Load again for use "
                                  "Assets from Bundle");
  }
  bundle->unload(unloadAllLoadedObjects);
}

bool ManagedBundle::PrepareLoadAction() {
  // Being loaded is not enough: the bundle in memory may belong to another language than the one
  // the loader points at. On a match the callbacks waiting on the loader get that bundle, and
  // false tells the caller to start nothing.
  if (isLoaded() && engine::text::iequals(runtime_->bundle->name(), name())) {
    if (runtime_->loader) runtime_->loader->CallLoadDoneEvent(runtime_->bundle);
    Log("Already loaded bundle: " + name());
    return false;
  }
  auto& loader = PrepareLoader();
  const auto handler = WithToken<void(BundlePtr)>(runtime_.get(), [this](BundlePtr bundle) { OnBundleLoaded(bundle); });
  // Repeated Load calls can meet the same loader. Removing the handler first keeps it subscribed
  // once; the lambda is new each time, so the shared runtime pointer serves as its token.
  loader.OnLoadDone() -= handler;
  loader.OnLoadDone() += handler;
  return true;
}

void ManagedBundle::OnBundleLoaded(const BundlePtr& bundle) {
  // A failure keeps both the earlier bundle and the finished loader; LoadForNextScene recognizes
  // the failed run by the latter.
  if (!bundle) {
    Log("OnBundleLoaded is Null");
    return;
  }
  Unload(true);
  runtime_->bundle = bundle;
  runtime_->eachLoad.Invoke(bundle);
  // Dropped after eachLoad, so listeners still find the loader, and name() still follows its
  // address. The next load then creates a new one.
  runtime_->loader = nullptr;
  Log("Loaded in memory " + bundle->name());
}

bool ManagedBundle::Lists(const std::string& scene) const {
  return std::find(dependentScenesArray.begin(), dependentScenesArray.end(), scene) != dependentScenesArray.end();
}

// The work is a side effect of being asked; the reply is Skipped on every path. With scenes A and
// B listed and unloadOnOtherScenes set, going to C unloads a loaded bundle, going from A to B
// keeps it, and going to B without it starts a load.
OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
  Log("Check '" + name() + "'bundle dependencies for scene " + target_scene);
  if (current_scene == target_scene) return OfferReply::Skipped;
  if (isLoaded()) {
    if (unloadOnOtherScenes && !Lists(target_scene)) Unload(false);
  } else if (Lists(target_scene)) {
    LoadForNextScene();
  }
  return OfferReply::Skipped;
}

void ManagedBundle::InitDependentLogic(const std::shared_ptr<ManagedBundle>& self) {
  if (dependentAllScenes) {
    LoadForNextScene();
    return;
  }
  if (dependentScenesArray.empty()) return;
  SceneLoaderBase::AddOffer(self);
  // A transition to a listed scene may have been chosen before the offer was added, so the current
  // target is checked once here.
  if (Lists(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
}

bool ManagedBundle::IsNeedPrepareLoad() {
  if (dependentAllScenes || !awakePrepare || isLoaded()) return false;
  if (!unloadOnOtherScenes || dependentScenesArray.empty()) return true;
  // IsCached answers false without a loader, so one is prepared first; otherwise a bundle already
  // in the cache would be reported as needing preparation.
  PrepareLoader();
  return !IsCached();
}

void ManagedBundle::Register() {
  engine::register_value_type<ManagedBundle>(
      {.short_name = "ManagedBundle", .full_name = "KWO.AssetBundles.ManagedBundle", .module = "service_content"});
  using B = ManagedBundle;
  // Only the authored settings are described; the run-time part with bundle, loader and eachLoad
  // stays out.
  engine::describe<B>()
      .field("path", &B::path)
      .field("versionFolder", &B::versionFolder)
      .field("allowRestartAfterErrorAttemts", &B::allowRestartAfterErrorAttemts)
      .field("dependentScenesArray", &B::dependentScenesArray)
      .field("dependentAllScenes", &B::dependentAllScenes)
      .field("localized", &B::localized)
      .field("awakePrepare", &B::awakePrepare)
      .field("unloadOnOtherScenes", &B::unloadOnOtherScenes);
}

}  // namespace KWO::AssetBundles
