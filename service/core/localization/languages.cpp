/*
 * Decides which language the application uses and answers questions about it. The available
 * languages sit in the shared LocalizationState, while the current language is asked from and set
 * through LocalizationManager. DetectLanguage makes the first choice: the saved preference, then
 * the device's language, then a substitute or the main language.
 */
#include <algorithm>

#include "engine/android/native_class.hpp"
#include "engine/android/native_object.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_state.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/timing/next_frame_call.hpp"
#include "service/core/utils/utils.hpp"

namespace KWO {

namespace {

using Language = Languages::Language;

// The device's code is cast to Language unchecked, so these values are compared as plain numbers.
constexpr int kSimplifiedChinese = 40;
constexpr int kTraditionalChinese = 41;
constexpr int kUnknownLanguage = 42;

bool Contains(const std::vector<Language>& list, Language lang) {
  return std::find(list.begin(), list.end(), lang) != list.end();
}

bool IsChineseCode(Language lang) {
  const auto code = static_cast<int>(lang);
  return code == kSimplifiedChinese || code == kTraditionalChinese;
}

// The English name of the default locale's language from the Android side;
// every handle is released when it goes out of scope, on failure too.
Language AndroidLocaleLanguage() {
  // Any standard exception from the Java calls ends as English, so that language detection can go
  // on.
  try {
    engine::android::NativeClass locale_class("java/util/Locale");
    auto default_locale = locale_class.call_static<engine::android::NativeObject>("getDefault");
    auto us_locale = locale_class.get_static<engine::android::NativeObject>("US");
    // Passing the US locale asks for the name in English, such as "German" and not "Deutsch",
    // which is what ToEnum can match to an enum name.
    const auto name = default_locale.call<std::string>("getDisplayLanguage", us_locale);
    return Utils::ToEnum(name, Language::English);
  } catch (const std::exception&) {
    return Language::English;
  }
}

}  // namespace

const std::vector<Language>& Languages::available_languages() {
  std::optional<std::vector<Language>>& list = LocalizationState::Current().available_languages;
  // The first call copies the list from the settings; from then on this copy counts until
  // SetAvailableLanguages replaces it.
  if (!list) list = KWOSettings::settings().available_languages;
  return *list;
}

void Languages::SetAvailableLanguages(std::vector<Language> languages) {
  LocalizationState::Current().available_languages = std::move(languages);
}

bool Languages::IsAvailable(Language lang) { return Contains(available_languages(), lang); }

int Languages::IndexOfLocalStorage(Language lang) {
  // None is refused before the search, so it has no index even if the settings list it.
  if (lang == Language::None) return -1;
  const auto& list = KWOSettings::settings().localized_local_storage;
  const auto found = std::find(list.begin(), list.end(), lang);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool Languages::IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

void Languages::SaveSetting(Language lang) {
  // The language is saved as its number, so changing the enum's numbers would turn a saved choice
  // into another language.
  engine::Engine::current().prefs().set_int(settings_lang_pref, static_cast<std::int32_t>(lang));
  NextFrameCall::SavePrefs();
}

// Does not write the preference itself; that is what SaveSetting does.
void Languages::SetLanguage(Language lang) {
  KWODebugExtensions::Log(KWODebug::Localization, "SetLanguage: " + engine::enum_name(lang));
  LocalizationManager::SetLanguage(lang);
}

// The name must equal the enum name exactly, case included, and belong to an available language;
// otherwise nothing changes.
void Languages::SetLanguageByName(std::string_view lname) {
  for (const Language lang : available_languages()) {
    if (engine::enum_name(lang) == lname) {
      SetLanguage(lang);
      return;
    }
  }
}

Language Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }

std::string Languages::GetLanguageName() { return engine::enum_name(GetLanguage()); }

// English wins wherever it stands in the list and also stands in for an empty list. With German
// and French available, the result is German.
Language Languages::GetMainLanguage() {
  const auto& list = available_languages();
  if (list.empty() || Contains(list, Language::English)) return Language::English;
  return list.front();
}

// Goes round the list: with English, French and German, German is followed by English. A current
// language outside the list is returned unchanged.
Language Languages::GetNextLanguage() {
  const auto& list = available_languages();
  const Language current = GetLanguage();
  const auto found = std::find(list.begin(), list.end(), current);
  if (found == list.end()) return current;
  return std::next(found) == list.end() ? list.front() : *std::next(found);
}

Language Languages::GetSystemLanguage() {
  const Language lang = GetOSLanguage();
  KWODebugExtensions::Log(KWODebug::Localization, "Device language is " + engine::enum_name(lang));
  return lang;
}

// Folds the device's code into languages the rest of the code handles: Catalan becomes Spanish,
// and both Chinese codes become Chinese. On Android an unknown code is looked up through the Java
// locale instead.
Language Languages::GetOSLanguage() {
  const engine::ApplicationFacts& facts = engine::Engine::current().facts();
  const auto lang = static_cast<Language>(facts.system_language());
  if (lang == Language::Catalan) return Language::Spanish;
  if (static_cast<int>(lang) == kUnknownLanguage && facts.platform() == engine::Platform::Android) {
    return AndroidLocaleLanguage();
  }
  return IsChineseCode(lang) ? Language::Chinese : lang;
}

Language Languages::DetectLanguage(bool checkAvailable) {
  const auto saved = static_cast<Language>(engine::Engine::current().prefs().get_int(settings_lang_pref, 0));
  // A saved language that is no longer available is passed over, and detection goes on with the
  // device.
  if (saved != Language::None && IsAvailable(saved)) return saved;
  const Language device = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(device)) return device;
  // For a Ukrainian device with English and Russian available this gives Russian. With English and
  // French, Russian is not available either, so the main language, English, is used.
  const Language substitute = GetOverrideLanguage(device);
  return IsAvailable(substitute) ? substitute : GetMainLanguage();
}

Language Languages::GetOverrideLanguage(Language target) {
  switch (target) {
    case Language::Belarusian:
    case Language::Latvian:
    case Language::Lithuanian:
    case Language::Ukrainian:
      return Language::Russian;
    default:
      // A language without a substitute comes back as it is, which sends DetectLanguage on to the
      // main language.
      return target;
  }
}

// Applies the same Catalan and Chinese folding as GetOSLanguage, but to a language passed in.
Language Languages::FinlterNotSupported(Language target) {
  if (target == Language::Catalan) return Language::Spanish;
  return IsChineseCode(target) ? Language::Chinese : target;
}

bool Languages::IsMuslim() {
  // Looks at the device's language, so the language chosen in the application has no influence.
  const Language device = GetOSLanguage();
  return device == Language::Arabic || device == Language::Indonesian || device == Language::Turkish ||
         device == Language::Kazakh;
}

// Handlers go straight to LocalizationManager's event, so one added here can also be removed
// there.
Languages::LangChangeEvent& Languages::LangChangeEvent::operator+=(Callback<void(Language)> handler) {
  LocalizationManager::OnLanguageLoaded() += std::move(handler);
  return *this;
}

Languages::LangChangeEvent& Languages::LangChangeEvent::operator-=(const Callback<void(Language)>& handler) {
  LocalizationManager::OnLanguageLoaded() -= handler;
  return *this;
}

}  // namespace KWO
