#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/enum_table.hpp"
#include "service/core/events/callback.hpp"

namespace KWO {

// The language service: the languages the project offers, the main
// language, the saved choice and the device-language detection. The current
// language itself belongs to the localization storage. Main thread only.
struct Languages {
  // Values 1 to 39 follow the device platform's numbering of system languages.
  enum class Language : std::int32_t {
    None = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
    Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
    Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
    Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
    Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
    Turkish = 37, Ukrainian = 38, Vietnamese = 39, Hindi = 50, Filipino = 51, Kazakh = 52, Taiwanese = 53,
  };

  static constexpr const char* settings_lang_pref = "CurrentLanguage";

  // The settings' list in authored order, copied here at the first use: the
  // cycling order and the main-language fall-back.
  static const std::vector<Language>& available_languages();
  // Replaces the list (content bundles bring their own).
  static void SetAvailableLanguages(std::vector<Language> languages);

  static bool IsAvailable(Language lang);
  static int IndexOfLocalStorage(Language lang);
  static bool IsLocalStorage(Language lang);
  static void SaveSetting(Language lang);
  static void SetLanguage(Language lang);
  static void SetLanguageByName(std::string_view lname);
  static Language GetLanguage();
  static std::string GetLanguageName();
  static Language GetMainLanguage();
  static Language GetNextLanguage();
  static Language GetSystemLanguage();
  static Language GetOSLanguage();
  static Language DetectLanguage(bool checkAvailable);
  static Language GetOverrideLanguage(Language target);
  static Language FinlterNotSupported(Language target);
  static bool IsMuslim();

  // Raised each time a language has finished loading (the localization's event).
  struct LangChangeEvent {
    LangChangeEvent& operator+=(Callback<void(Language)> handler);
    LangChangeEvent& operator-=(const Callback<void(Language)>& handler);
  };
  static inline LangChangeEvent OnLangChange{};
};

#define KWO_LANGUAGE_ROW(name) {Languages::Language::name, #name}
ENGINE_ENUM_TABLE(Languages::Language, KWO_LANGUAGE_ROW(None), KWO_LANGUAGE_ROW(Arabic), KWO_LANGUAGE_ROW(Basque),
                  KWO_LANGUAGE_ROW(Belarusian), KWO_LANGUAGE_ROW(Bulgarian), KWO_LANGUAGE_ROW(Catalan),
                  KWO_LANGUAGE_ROW(Chinese), KWO_LANGUAGE_ROW(Czech), KWO_LANGUAGE_ROW(Danish),
                  KWO_LANGUAGE_ROW(Dutch), KWO_LANGUAGE_ROW(English), KWO_LANGUAGE_ROW(Estonian),
                  KWO_LANGUAGE_ROW(Faroese), KWO_LANGUAGE_ROW(Finnish), KWO_LANGUAGE_ROW(French),
                  KWO_LANGUAGE_ROW(German), KWO_LANGUAGE_ROW(Greek), KWO_LANGUAGE_ROW(Hebrew),
                  KWO_LANGUAGE_ROW(Hungarian), KWO_LANGUAGE_ROW(Icelandic), KWO_LANGUAGE_ROW(Indonesian),
                  KWO_LANGUAGE_ROW(Italian), KWO_LANGUAGE_ROW(Japanese), KWO_LANGUAGE_ROW(Korean),
                  KWO_LANGUAGE_ROW(Latvian), KWO_LANGUAGE_ROW(Lithuanian), KWO_LANGUAGE_ROW(Norwegian),
                  KWO_LANGUAGE_ROW(Polish), KWO_LANGUAGE_ROW(Portuguese), KWO_LANGUAGE_ROW(Romanian),
                  KWO_LANGUAGE_ROW(Russian), KWO_LANGUAGE_ROW(SerboCroatian), KWO_LANGUAGE_ROW(Slovak),
                  KWO_LANGUAGE_ROW(Slovenian), KWO_LANGUAGE_ROW(Spanish), KWO_LANGUAGE_ROW(Swedish),
                  KWO_LANGUAGE_ROW(Thai), KWO_LANGUAGE_ROW(Turkish), KWO_LANGUAGE_ROW(Ukrainian),
                  KWO_LANGUAGE_ROW(Vietnamese), KWO_LANGUAGE_ROW(Hindi), KWO_LANGUAGE_ROW(Filipino),
                  KWO_LANGUAGE_ROW(Kazakh), KWO_LANGUAGE_ROW(Taiwanese))
#undef KWO_LANGUAGE_ROW

}  // namespace KWO
