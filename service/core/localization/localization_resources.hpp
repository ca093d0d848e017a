#pragma once

#include "service/core/localization/localization_storage.hpp"

namespace KWO {

// The storage over the application's resources folder: the
// language-independent clips once at creation, and the clips of a language
// from its folder (folders are listed, not searched below; clips decode on
// their first play).
class LocalizationResources : public LocalizationStorage {
 public:
  static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";
  static constexpr const char* nonlanguage_path = "Sounds/NonLanguage/";

  LocalizationResources();

  // The detected language (checked against the available ones).
  void InitLanguage() override;
  // Nothing for the loaded language; an unavailable one is refused and the
  // loaded language announced again.
  void InitLanguage(Language required_lang) override;

 private:
  void InitLanguageSounds(Language lang);
  void AddFolder(const std::string& folder, SoundTable& table);
};

// The start-up hook installing the resources storage unless content bundles
// bring their own.
struct InitLocalization {
  static void Init();
};

}  // namespace KWO
