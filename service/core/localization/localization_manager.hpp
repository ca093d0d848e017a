#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "service/core/localization/localization_storage.hpp"
#include "service/core/localization/localization_text.hpp"

namespace KWO {

// Localized texts by key and sound clips by name in the current language,
// through the storage installed at start-up. Main thread only.
struct LocalizationManager {
  using Language = Languages::Language;
  using Clip = LocalizationStorage::Clip;

  static constexpr const char* earlyTryMessage =
      "] early. Resources are still being analyzed. Everything should be ready during the transition from the "
      "initialization scene.";

  // Installs the storage (the first one only), then loads `target`, or the
  // detected language when it is None.
  static void Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target);
  static LocalizationStorage* storage();
  static const LocalizationText* localization_text();
  static Language loaded_text_lang();

  static void SetLanguage(Language lang);
  static Language GetLanguage();
  static bool IsLanguageReady();
  static std::string GetString(std::string_view key, std::string_view defValue);
  static std::string GetString(std::string_view key);
  static Clip GetSound(std::string_view name);
  static void AddSound(Clip clip, bool multilanguage);

  static SafeEvent<void(Language)>& OnLanguageLoaded() { return LocalizationStorage::OnLanguageLoaded(); }

  // ".json" or ".xml" for the JSON and XML forms, else empty; appended to
  // server addresses only.
  static std::string FileExtension(TextFormat format);

  static void InitLanguageText(Language lang);
  static void ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully, Language lang);
};

// Clips by name for the audio code; the flag is not used.
struct LanguageAudio {
  static LocalizationManager::Clip GetSoundByName(std::string_view name, bool multilanguage) {
    (void)multilanguage;
    return LocalizationManager::GetSound(name);
  }
};

}  // namespace KWO
