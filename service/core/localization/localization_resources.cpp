/*
 * Fills the two clip tables from resource folders and makes the chosen language current. The
 * language-independent table is filled once, in the constructor, while the other is rebuilt when a
 * different, available language is requested. Both an accepted and a refused request end in
 * SetReadyLanguage, which tells the rest of the program.
 */
#include "service/core/localization/localization_resources.hpp"

#include "engine/core/engine.hpp"
#include "engine/resources/resources.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/awake_static.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO {

LocalizationResources::LocalizationResources() { AddFolder(nonlanguage_path, nonlanguage_sounds); }

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language required_lang) {
  // Also ends a request for None made before a language has loaded, since loaded_lang starts as
  // None.
  if (required_lang == loaded_lang) return;
  if (Languages::IsAvailable(required_lang)) {
    InitLanguageSounds(required_lang);
    return;
  }
  KWODebugExtensions::Error(KWODebug::Localization,
                            "Language are not available for project " + engine::enum_name(required_lang));
  // Not saved, so a refused request leaves the stored choice alone. With nothing loaded yet this
  // passes None, and no event is raised.
  SetReadyLanguage(loaded_lang, false);
}

void LocalizationResources::InitLanguageSounds(Language lang) {
  // AddSound keeps the first clip under a name, so clips of the previous language left here would
  // win over the new ones.
  language_sounds.clear();
  const std::string name = engine::enum_name(lang);
  KWODebugExtensions::Log(KWODebug::Localization, "Initialization resources for " + name);
  AddFolder(multilanguage_path + name + "/", language_sounds);
  // Comes after the folder is read, so that listeners of the event already find the new clips.
  SetReadyLanguage(lang, true);
}

void LocalizationResources::AddFolder(const std::string& folder, SoundTable& table) {
  for (auto& clip : engine::Engine::current().resources().load_all<engine::AudioClip>(folder)) {
    AddSound(std::move(clip), table);
  }
}

void InitLocalization::Init() {
  AwakeStatic::Done<InitLocalization>();
  if (KWOSettings::settings().asset_bundle_storage_enabled) return;
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::None);
}

}  // namespace KWO
