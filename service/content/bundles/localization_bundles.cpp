/*
 * Fills the sound tables of the localization storage from two bundles, one per language and one
 * shared by all languages. Construction asks for the manifest, whose answer starts the shared
 * bundle and then the language. Choosing a language sets target_lang and starts a load; the
 * finished bundle goes through LoadAudioAsync, which buffers the clips and marks the language
 * ready. A failed load returns to the loaded language, or else to the main one.
 */
#include "service/content/bundles/localization_bundles.hpp"

#include "engine/bundle/bundle.hpp"
#include "engine/bundle/bundle_loads.hpp"
#include "engine/core/engine.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/content/bundles/main_manifest.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/scenes/loadable.hpp"
#include "service/core/settings/awake_static.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO::AssetBundles {

namespace {

using Language = Languages::Language;

ManagedBundle* LanguageBundle() { return BundlesManager::GetBundle(BundlesManager::localizedBundle); }
ManagedBundle* NonLanguageBundle() { return BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle); }
bool WaitNetworkForSounds() {
  const auto* settings = BundlesManager::settings();
  return settings != nullptr && settings->wait_network_for_sounds;
}
bool ManifestLoaded() { return MainManifest::GetState() == MainManifest::State::Loaded; }

}  // namespace

// ---- LoadAudioAsync ---------------------------------------------------------

void LocalizationBundles::LoadAudioAsync::Load(const BundlePtr& bundle) const {
  engine::Engine& engine = engine::Engine::current();
  const bool nothing_loaded = handler.loaded_lang == Language::None;
  if (engine.facts().is_editor() && (!localized || nothing_loaded) && engine.scenes().active().build_index() != 0) {
    BufferClips(bundle->load_all_assets<engine::AudioClip>());
    return;
  }
  const auto read = bundle->load_all_assets_async<engine::AudioClip>();
  // Load is called on a temporary, so the callback needs its own copy. The copy still refers to
  // the storage by reference, hence the token check before BufferClips touches it.
  const LoadAudioAsync copy = *this;
  LoadableExtensions::OnComplete(read, [copy, read, token = handler.token_](engine::AsyncOp*) {
    if (engine::is_alive(token)) copy.BufferClips(read->assets_as<engine::AudioClip>());
  })->LoadForNextScene();
}

void LocalizationBundles::LoadAudioAsync::BufferClips(const std::vector<Clip>& clips) const {
  if (clips.empty()) {
    KWODebugExtensions::Error(KWODebug::Localization,
                              std::string(localized ? "Localized" : "Non-Localized") + " AssetBundle have no AudioClips");
  } else {
    SoundTable& table = localized ? handler.language_sounds : handler.nonlanguage_sounds;
    // Clips of the previously buffered language must not stay beside the new ones.
    table.clear();
    for (const Clip& clip : clips) handler.AddSound(clip, table);
  }
  if (localized) handler.SetReadyLanguage(handler.target_lang, true);
}

// ---- LocalizationBundles ------------------------------------------------------

template <class Arg>
std::function<void(const Arg&)> LocalizationBundles::Guarded(void (LocalizationBundles::*method)(const Arg&)) {
  return [this, method, token = token_](const Arg& arg) {
    if (engine::is_alive(token)) (this->*method)(arg);
  };
}

// With a settled manifest or the manifest logic off, GetManifest answers before it returns, so
// InitMainManifest can run inside this constructor; target_lang and token_ are initialized by
// then.
LocalizationBundles::LocalizationBundles() { MainManifest::GetManifest(Guarded(&LocalizationBundles::InitMainManifest), false); }

LocalizationBundles::~LocalizationBundles() { token_->alive = false; }

void LocalizationBundles::InitMainManifest(const ManifestPtr& manifest) {
  if (ManagedBundle* sounds = NonLanguageBundle()) {
    const auto init_non_language = Guarded(&LocalizationBundles::InitNonLanguage);
    // eachLoad belongs to the bundle entry and outlasts a single loader, so a later reload buffers
    // the clips again.
    sounds->eachLoad() += [init_non_language](BundlePtr bundle) { init_non_language(bundle); };
    sounds->WaitNetworkReachable(WaitNetworkForSounds()).LoadOnZeroScene();
  }
  // Must come before InitLanguage, which asks IsAvailable and would otherwise judge by the old
  // list.
  MainManifest::UpdateAvailableLanguagesList(manifest);
  InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::InitLanguage(Language required_lang) {
  if (required_lang == target_lang) return;
  ManagedBundle* bundle = LanguageBundle();
  if (target_lang != Language::None && bundle != nullptr) bundle->AbortLoad();
  const Language main = Languages::GetMainLanguage();
  // Availability counts only once a manifest is loaded; without one the requested language is
  // simply tried. Suppose A is unavailable: with B loaded the target goes back to B, with nothing
  // loaded A is replaced by the main language, and if A is the main language no load starts.
  if (ManifestLoaded() && !Languages::IsAvailable(required_lang)) {
    if (loaded_lang != Language::None) {
      SetTarget(loaded_lang);
      return;
    }
    if (required_lang == main) {
      KWODebugExtensions::Error(KWODebug::Localization, "Initialization language are skipped because " +
                                                            engine::enum_name(required_lang) + " bundles not found.");
      return;
    }
    required_lang = main;
  }
  SetTarget(required_lang);
  if (required_lang == loaded_lang || bundle == nullptr) return;
  // Without a manifest, a language other than the main one may have no bundle at all, so it gets 0
  // restarts instead of 3 and its failure leads on to the fallback.
  const bool allow = ManifestLoaded() || main == target_lang;
  // SetTargetLang goes first because it points the loader at the language's address. Guarded can
  // only match the InitLanguage overload that takes a const reference, the one for a bundle. The
  // load starts last, since a bundle already in memory is answered during that call.
  bundle->SetTargetLang(target_lang)
      .OnComplete(Guarded(&LocalizationBundles::InitLanguage))
      .AllowRestartAfterError(allow)
      .AllowUpdateApp(allow)
      .WaitNetworkReachable(WaitNetworkForSounds())
      .LoadOnZeroScene();
}

void LocalizationBundles::InitLanguage(const BundlePtr& bundle) {
  if (bundle) {
    LoadAudioAsync(true, *this).Load(bundle);
    return;
  }
  const auto* settings = BundlesManager::settings();
  if (settings != nullptr && settings->debug_mode) {
    KWODebugExtensions::Warning(KWODebug::Localization, "InitLanguage failure - AssetBundle is null!");
  }
  // The loaded language stays the target, so it is the one reported and ready.
  if (loaded_lang != Language::None) {
    SetTarget(loaded_lang);
    return;
  }
  const Language main = Languages::GetMainLanguage();
  if (main == target_lang) {
    SetReadyLanguage(main, false);
    return;
  }
  // The failed loader is still ending its run, which would mark a restart of
  // it done: the main language gets a loader of its own.
  if (ManagedBundle* failed = LanguageBundle()) failed->AbortLoad();
  // Set directly, so listeners of OnTargetChanged do not hear of None. If a loaded manifest lacks
  // the main language too, InitLanguage returns early, None remains and GetLoadedLang answers with
  // the detected language.
  target_lang = Language::None;
  InitLanguage(main);
}

void LocalizationBundles::InitNonLanguage(const BundlePtr& bundle) {
  if (!bundle) {
    KWODebugExtensions::Error(KWODebug::Localization, "InitNonLanguage failure - AssetBundle is null!");
    return;
  }
  LoadAudioAsync(false, *this).Load(bundle);
}

void LocalizationBundles::SetTarget(Language lang) {
  target_lang = lang;
  OnTargetChanged_.Invoke(lang);
}

Languages::Language LocalizationBundles::GetLoadedLang() const {
  return target_lang != Language::None ? target_lang : Languages::DetectLanguage(true);
}

bool LocalizationBundles::IsLanguageReady() const {
  return target_lang == loaded_lang && LocalizationStorage::IsLanguageReady();
}

void LocalizationBundles::LanguageBundleFreeMemory() {
  // The table lets go of its clips before the bundle is unloaded together with its loaded objects.
  language_sounds.clear();
  if (ManagedBundle* bundle = LanguageBundle()) bundle->Unload(true);
  loaded_lang = Language::None;
}

std::string LocalizationBundles::GetLangBundlePath(Language lang) {
  if (lang == Language::None) return {};
  const ManagedBundle* bundle = LanguageBundle();
  return bundle != nullptr ? bundle->GetURL(lang) : std::string();
}

void LocalizationBundlesStorage::Init() {
  AwakeStatic::Done<LocalizationBundlesStorage>();
  if (!KWOSettings::settings().asset_bundle_storage_enabled) return;
  LocalizationManager::Initialize(std::make_unique<LocalizationBundles>(), Language::None);
}

}  // namespace KWO::AssetBundles
