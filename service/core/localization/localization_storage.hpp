#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "service/core/events/safe_event.hpp"
#include "service/core/settings/language.hpp"

namespace KWO {

// Where the clips of the localization come from: the clips of the loaded
// language and the language-independent clips, both keyed by the clip's name
// lower-cased in ASCII. The resources storage and the bundle storage derive
// from it; the virtual operations keep this order.
class LocalizationStorage {
 public:
  using Language = Languages::Language;
  using Clip = std::shared_ptr<engine::AudioClip>;
  using SoundTable = std::map<std::string, Clip, std::less<>>;

  // Raised each time a language becomes ready (the current engine's event).
  static SafeEvent<void(Language)>& OnLanguageLoaded();

  LocalizationStorage() = default;
  LocalizationStorage(const LocalizationStorage&) = delete;
  LocalizationStorage& operator=(const LocalizationStorage&) = delete;
  virtual ~LocalizationStorage() = default;

  // Chooses and loads the start language.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Language required_lang) = 0;
  // The ready language; while none is, the detected one (unchecked).
  virtual Language GetLoadedLang() const;
  virtual bool IsLanguageReady() const;
  virtual bool TryGetSoundLang(std::string_view name, Clip& clip) const;
  virtual bool TryGetSoundNonLang(std::string_view name, Clip& clip) const;

  // The one point where a language becomes current: the text table is asked
  // for, the choice saved when `save`, then OnLanguageLoaded is raised.
  void SetReadyLanguage(Language lang, bool save);
  // A name already in the table keeps the first clip; the failure is logged
  // and the caller goes on.
  void AddSound(Clip clip, SoundTable& table);

  SoundTable language_sounds;
  SoundTable nonlanguage_sounds;

 protected:
  Language loaded_lang = Language::None;
};

// ASCII letters lower-cased, other bytes kept: clip keys and text-table names.
std::string AsciiLower(std::string_view name);

}  // namespace KWO
