/*
 * Gives static access to the localized texts, the sounds and the current language, which are held
 * in LocalizationState. Initialize must come first: without a storage, SetLanguage does nothing
 * and the sound methods log an error. Text tables take their own path: InitLanguageText notes the
 * wanted language and calls the loader, and ResultLoadTextHandler stores the answer or turns to
 * the main language.
 */
#include "service/core/localization/localization_manager.hpp"

#include "service/core/localization/localization_state.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO {

namespace {

LocalizationState& State() { return LocalizationState::Current(); }

void EarlyError(std::string_view what, std::string_view name) {
  KWODebugExtensions::Error(KWODebug::Localization,
                            "You try to " + std::string(what) + " [" + std::string(name) + LocalizationManager::earlyTryMessage);
}

}  // namespace

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target) {
  LocalizationState& state = State();
  // The first storage stays for good; a later call drops the one it was given and only sets the
  // language. On the first call the handler must not be null, as it is used right below.
  if (!state.storage) state.storage = std::move(storage_handler);
  if (target != Language::None) {
    state.storage->InitLanguage(target);
  } else {
    // With None as the target, the choice of language is left to the storage.
    state.storage->InitLanguage();
  }
}

LocalizationStorage* LocalizationManager::storage() { return State().storage.get(); }

const LocalizationText* LocalizationManager::localization_text() { return State().localization_text.get(); }

Languages::Language LocalizationManager::loaded_text_lang() {
  const LocalizationText* text = localization_text();
  return text ? text->loaded_lang : Language::None;
}

void LocalizationManager::SetLanguage(Language lang) {
  if (LocalizationStorage* current = storage()) current->InitLanguage(lang);
}

Languages::Language LocalizationManager::GetLanguage() {
  const LocalizationStorage* current = storage();
  // Before Initialize the language is detected without the availability check, so it may be one
  // that is not in the available list.
  return current ? current->GetLoadedLang() : Languages::DetectLanguage(false);
}

bool LocalizationManager::IsLanguageReady() {
  const LocalizationStorage* current = storage();
  return current && current->IsLanguageReady();
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
  if (const LocalizationText* text = localization_text()) return (*text)(key, defValue);
  // Format none means that no tables are used, so a missing table is normal and only the default
  // is returned. With any other format the call came too early and is logged.
  if (KWOSettings::settings().locale_text_format != TextFormat::none) EarlyError("get the string", key);
  return std::string(defValue);
}

std::string LocalizationManager::GetString(std::string_view key) { return GetString(key, LocalizationText::empty); }

LocalizationManager::Clip LocalizationManager::GetSound(std::string_view name) {
  const LocalizationStorage* current = storage();
  if (!current) {
    EarlyError("get the AudioClip", name);
    return nullptr;
  }
  Clip clip;
  // Sounds of the language are searched first, so a localized clip hides a common one of the same
  // name.
  if (current->TryGetSoundLang(name, clip) || current->TryGetSoundNonLang(name, clip)) return clip;
  KWODebugExtensions::Error(KWODebug::Localization, "Sound [" + std::string(name) + "] not found!");
  return nullptr;
}

void LocalizationManager::AddSound(Clip clip, bool multilanguage) {
  if (!clip) {
    KWODebugExtensions::Error(KWODebug::Localization, "You try to add the NULL AudioClip");
    return;
  }
  LocalizationStorage* current = storage();
  if (!current) {
    EarlyError("add the AudioClip", clip->name());
    return;
  }
  // The flag picks the list: sounds that belong to the language or sounds shared by all languages.
  current->AddSound(std::move(clip), multilanguage ? current->language_sounds : current->nonlanguage_sounds);
}

std::string LocalizationManager::FileExtension(TextFormat format) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot: return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot: return ".xml";
    // Other formats get no extension, and the address is used as it stands.
    default: return {};
  }
}

void LocalizationManager::InitLanguageText(Language lang) {
  const KWOSettingsData& settings = KWOSettings::settings();
  if (settings.locale_text_format == TextFormat::none) return;
  LocalizationState& state = State();
  // Noted before the early return below. If French is loaded, German is asked for and then French
  // again, no load starts, but German's late answer no longer matches and is dropped.
  state.asked_text_lang = lang;
  if (loaded_text_lang() == lang) return;
  if (state.text_loader) state.text_loader(settings.localized_text_path, settings.locale_text_format, lang);
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                                Language lang) {
  LocalizationState& state = State();
  // Loads can end out of order; only the answer for the language asked for last may replace the
  // table.
  if (lang != state.asked_text_lang) {
    KWODebugExtensions::Log(KWODebug::Localization,
                            "Text table for " + engine::enum_name(lang) + " dropped: " +
                                engine::enum_name(state.asked_text_lang) + " was asked for since");
    return;
  }
  if (successfully && result) {
    // InitLanguageText compares this mark with the wanted language to skip a needless load, so it
    // must be set before the table is stored.
    result->loaded_lang = lang;
    state.localization_text = std::move(result);
    return;
  }
  const Language main = Languages::GetMainLanguage();
  // The main language is tried in place of one that failed. If the main language itself fails,
  // nothing more is asked for, which ends the chain. Until a new table arrives, the earlier one
  // stays in use.
  if (lang != main) InitLanguageText(main);
  KWODebugExtensions::Warning(KWODebug::Localization, "Text file for " + engine::enum_name(lang) + " not found !");
}

}  // namespace KWO
