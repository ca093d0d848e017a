/*
 * Looks clips up by lower-cased name and carries out the switch to a new language. Derived
 * storages fill the tables through AddSound and then call SetReadyLanguage, which asks for the
 * text table, saves the choice if told to and raises the event held in the engine's
 * LocalizationState.
 */
#include "service/core/localization/localization_storage.hpp"

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/errors.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_state.hpp"
#include "service/core/logging/kwo_debug.hpp"

namespace KWO {

namespace {

// On false, `clip` keeps the value the caller gave it.
bool Find(const LocalizationStorage::SoundTable& table, std::string_view name, LocalizationStorage::Clip& clip) {
  const auto found = table.find(AsciiLower(name));
  // A clip unloaded with its bundle is as good as absent.
  if (found == table.end() || !found->second || !found->second->is_alive()) return false;
  clip = found->second;
  return true;
}

}  // namespace

std::string AsciiLower(std::string_view name) {
  std::string key(name);
  // Works byte by byte and shifts only A to Z, so multi-byte UTF-8 characters pass through intact
  // and the result does not depend on the locale.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
  return key;
}

SafeEvent<void(Languages::Language)>& LocalizationStorage::OnLanguageLoaded() {
  return LocalizationState::Current().on_language_loaded;
}

Languages::Language LocalizationStorage::GetLoadedLang() const {
  return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::IsLanguageReady() const { return loaded_lang != Language::None; }

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Clip& clip) const {
  return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Clip& clip) const {
  return Find(nonlanguage_sounds, name, clip);
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
  // Set before the event is raised, so that a listener asking for the loaded language gets the new
  // one.
  loaded_lang = lang;
  if (lang == Language::None) return;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  // The text table may still be loading at this point, so the event does not promise that its
  // texts are installed.
  OnLanguageLoaded().Invoke(lang);
}

void LocalizationStorage::AddSound(Clip clip, SoundTable& table) {
  // The clip must not be null, as its name is read here. Clips named "Click" and "click" share one
  // key, so the second is refused.
  std::string key = AsciiLower(clip->name());
  if (table.contains(key)) {
    const engine::ArgumentError error("An item with the same key has already been added. Key: " + key);
    KWODebugExtensions::Exception(KWODebug::Localization, "Can't add sound [" + clip->name() + "]", error);
    return;
  }
  table.emplace(std::move(key), std::move(clip));
}

}  // namespace KWO
