#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/life_token.hpp"
#include "service/content/bundles/load_manifest_bundle.hpp"
#include "service/core/events/safe_event.hpp"
#include "service/core/localization/localization_storage.hpp"

namespace KWO::AssetBundles {

// The localization storage over content bundles: bundle 0 holds the voice
// clips of one language per bundle, bundle 1 the language-independent clips.
// The language starts once the manifest has been answered; a language without
// a bundle falls back to the main language, and OnTargetChanged tells which
// language is being loaded (the language button shows its progress).
class LocalizationBundles : public LocalizationStorage {
 public:
  // Reads the clips of a bundle into one of the storage's tables.
  class LoadAudioAsync {
   public:
    LoadAudioAsync(bool localized, LocalizationBundles& handler) : localized(localized), handler(handler) {}
    // At once inside the editor away from the boot scene (the language table
    // only before any language is loaded); otherwise asynchronously, with the
    // next transition waiting for the read.
    void Load(const BundlePtr& bundle) const;
    void BufferClips(const std::vector<Clip>& clips) const;

    bool localized;
    LocalizationBundles& handler;
  };

  // Asks for the manifest; its answer starts the bundles.
  LocalizationBundles();
  ~LocalizationBundles() override;
  LocalizationBundles(const LocalizationBundles&) = delete;
  LocalizationBundles& operator=(const LocalizationBundles&) = delete;

  void InitLanguage() override {}
  void InitLanguage(Language required_lang) override;
  Language GetLoadedLang() const override;
  bool IsLanguageReady() const override;

  void LanguageBundleFreeMemory();
  // Bundle 0's address for the language; empty for None.
  static std::string GetLangBundlePath(Language lang);

  SafeEvent<void(Language)>& OnTargetChanged() { return OnTargetChanged_; }

  // The language being loaded or last asked for.
  Language target_lang = Language::None;

 private:
  void InitMainManifest(const ManifestPtr& manifest);
  void InitLanguage(const BundlePtr& bundle);
  void InitNonLanguage(const BundlePtr& bundle);
  void SetTarget(Language lang);
  // Wraps a member call so that it does nothing once the storage is gone.
  template <class Arg>
  std::function<void(const Arg&)> Guarded(void (LocalizationBundles::*method)(const Arg&));

  SafeEvent<void(Language)> OnTargetChanged_;
  engine::LifeTokenPtr token_ = std::make_shared<engine::LifeToken>();
};

// The start-up hook installing the bundle storage when bundles are on.
struct LocalizationBundlesStorage {
  static void Init();
};

}  // namespace KWO::AssetBundles
