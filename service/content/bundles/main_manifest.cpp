/*
 * Keeps one manifest request and its answer per engine in MainManifestState. GetManifest answers
 * from a settled state, joins the running loader, or starts a new one whose version comes from a
 * cache number kept in the preferences. BufferManifest then settles the state and saves an
 * advanced number only if a manifest arrived. The bundle names in the manifest also yield the list
 * of available languages.
 */
#include "service/content/bundles/main_manifest.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/utils/utils.hpp"

namespace KWO::AssetBundles {

namespace {

using Language = Languages::Language;

MainManifestState& ManifestState() { return engine::Engine::current().module_state<MainManifestState>(); }
engine::PreferenceStore& Prefs() { return engine::Engine::current().prefs(); }

// The cache number of the next request: advanced when the network is there
// and a refresh is due (forced, or the delay has passed since the stamp).
int NextCacheNumber(bool force, int days, bool& advanced) {
  // The remainder keeps the starting number within 0 to 14. With 4 stored, a request that is not
  // due uses 4 and a due one uses 5; a stored 15 reads back as 0.
  const int cache = Prefs().get_int(MainManifest::lastManifestCachePref, 0) % MainManifest::kCacheVersions;
  const bool reachable =
      engine::Engine::current().facts().internet_reachability() != engine::InternetReachability::NotReachable;
  // Only the Empty state lets the delay count, so asking again after Unload reuses the number
  // unless forced. A delay of 0 or less makes each request from Empty due without looking at the
  // time stamp.
  const bool due = force || (ManifestState().manifest_state == MainManifest::State::Empty &&
                             (days <= 0 || Utils::HasTimePassed(MainManifest::timeCheckManifestPref,
                                                                static_cast<float>(days), true)));
  advanced = reachable && due;
  return advanced ? cache + 1 : cache;
}

}  // namespace

std::shared_ptr<LoadManifestBundle> MainManifest::GetManifest(ResultCall result_call, bool force_up_version) {
  if (!result_call) throw engine::ArgumentNullError("resul_call", "Value cannot be null.");
  auto& state = ManifestState();
  const bool settled = state.manifest_state == State::Loaded || state.manifest_state == State::NotFound;
  if (!force_up_version && settled) {
    result_call(state.instance);
    return nullptr;
  }
  // A running request is joined even when a refresh is forced; the force then has no effect on its
  // version.
  if (state.loader) {
    state.loader->OnComplete(std::move(result_call));
    return state.loader;
  }
  if (!IsEnabledManifestLogic()) {
    state.manifest_state = State::NotFound;
    result_call(nullptr);
    return nullptr;
  }
  // The dereference relies on IsEnabledManifestLogic above, which answers false for null settings.
  const auto& settings = *BundlesManager::settings();
  bool advanced = false;
  const int cache = NextCacheNumber(force_up_version, settings.update_manifest_delay, advanced);
  state.pending_cache = advanced ? std::optional<int>(cache) : std::nullopt;
  state.stamp = advanced && settings.update_manifest_delay > 0;

  // Must follow NextCacheNumber: set earlier, it would make an unloaded manifest look like a first
  // request and could advance the number.
  state.manifest_state = State::Empty;
  auto loader = LoadManifestBundle::Create();
  state.loader = loader;
  // BufferManifest is registered ahead of the caller's callback, because a callback such as
  // LocalizationBundles::InitMainManifest reads the state and needs it settled by then.
  loader->OnComplete(BufferManifest).OnComplete(std::move(result_call));
  // Adding 1 keeps cache number 0 from turning the version into 0. With a global version of 100,
  // number 4 gives 500 and number 5 gives 600, so an advanced number asks for a different hash.
  const std::uint32_t version =
      KWOSettings::settings().global_assets_version() * static_cast<std::uint32_t>(cache + 1);
  loader->SetHash({0, 0, 0, version})
      .AllowUpdateApp(false)
      .AllowRestartAfterError(0)
      .SetWaitNetworkReachable(settings.wait_network_for_sounds);
  loader->LoadOnZeroScene();
  return loader;
}

MainManifest::State MainManifest::GetState() { return ManifestState().manifest_state; }

const ManifestPtr& MainManifest::instance() { return ManifestState().instance; }

bool MainManifest::IsEnabledManifestLogic() {
  const auto* settings = BundlesManager::settings();
  return settings != nullptr && !HasState(settings->manifest_state, ManifestLogic::Disabled);
}

void MainManifest::Unload() {
  ManifestState().instance = nullptr;
  ManifestState().manifest_state = State::Unloaded;
}

void MainManifest::BufferManifest(const ManifestPtr& manifest) {
  auto& state = ManifestState();
  state.instance = manifest;
  state.manifest_state = manifest ? State::Loaded : State::NotFound;
  state.loader = nullptr;
  // After a failure the stored number and time stay as they were, so a later refresh starts from
  // the same number.
  if (manifest && state.pending_cache) {
    Prefs().set_int(lastManifestCachePref, *state.pending_cache);
    if (state.stamp) Utils::SetCurrentTimeToPref(timeCheckManifestPref);
  }
  state.pending_cache.reset();
  state.stamp = false;
}

void MainManifest::UpdateAvailableLanguagesList(const ManifestPtr& manifest) {
  const auto* settings = BundlesManager::settings();
  if (!manifest || settings == nullptr || !HasState(settings->manifest_state, ManifestLogic::CheckLanguages)) return;
  auto languages = GetAvailableInManifes(manifest, nullptr);
  if (languages && !languages->empty() && !engine::Engine::current().facts().is_editor()) {
    Languages::SetAvailableLanguages(std::move(*languages));
  }
}

std::optional<std::vector<Language>> MainManifest::GetAvailableInManifes(
    const ManifestPtr& manifest, std::vector<std::string>* not_localized_result) {
  if (!manifest) {
    if (engine::Engine::current().facts().is_development_build()) {
      KWODebugExtensions::Warning(KWODebug::AssetBundles,
                                  "Main Asset Bundle Manifest are not found and added available languages skipped.\n"
                                  "Asset Bundle with main Manifest must be placed: " +
                                      LoadManifestBundle::GetMainManifestURL());
    }
    return std::nullopt;
  }
  const ManagedBundle* first = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  const std::size_t postfix_length = first != nullptr ? first->path.postfix.size() : 0;
  std::vector<Language> result = KWOSettings::settings().localized_local_storage;
  for (const auto& name : manifest->all_bundle_names()) {
    // Only the length of the postfix is used, its text is not compared: a name of 11 characters
    // with a postfix of 6 has its first 5 parsed as a language. A name no longer than the postfix
    // counts as not localized.
    const auto language = name.size() > postfix_length
                              ? engine::enum_parse<Language>(std::string_view(name).substr(0, name.size() - postfix_length))
                              : std::nullopt;
    if (language) {
      if (std::find(result.begin(), result.end(), *language) == result.end()) result.push_back(*language);
    } else if (not_localized_result != nullptr) {
      not_localized_result->push_back(name);
    }
  }
  return result;
}

}  // namespace KWO::AssetBundles
