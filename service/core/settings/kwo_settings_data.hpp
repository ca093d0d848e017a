#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/data_asset.hpp"
#include "service/core/settings/language.hpp"
#include "service/core/settings/settings_types.hpp"

namespace KWO {

// The settings asset of the service layer ("ProjectSettings"), authored as
// JSON under these field names. A fresh object holds the built-in defaults.
class KWOSettingsData : public engine::DataAsset {
 public:
  using Language = Languages::Language;

  std::string android_policy_url = "https://littlekitchen.example/privacy/android";
  std::string ios_policy_url = "https://littlekitchen.example/privacy/ios";
  std::string android_terms_url = "https://littlekitchen.example/terms/android";
  std::string ios_terms_url = "https://littlekitchen.example/terms/ios";
  // The maker's web site, opened from the older menu scene; none by default.
  std::string site_company_url;
  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  Language audio_standard_lang = Language::Russian;
  std::vector<AudioGroupSettings> audio_groups = AudioGroupSettings::DefaultGroups();
  bool scene_loader_debug = false;
  float transition_duration = 0.5F;
  std::string first_scene_name = "MainMenu";
  std::string video_player_scene_name = "VideoPlayer";
  std::string splash_video_path;
  TransitionMethod transition_method = TransitionMethod::Tween;
  std::vector<Language> available_languages{Language::English, Language::Russian};
  std::vector<Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path{"LanguageText/Text", ""};
  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  std::int32_t custom_global_assets_version = -1;
  std::int32_t asset_bundle_request_timeout = 30;
  std::vector<PathInfo> asssetbundle_pathes;
  bool interstitial_ad_startup_delay = true;
  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  bool static_awake_initialization = true;
  std::int32_t resized_capture_hotkey = 293;  // F12
  bool locking_capture_aspects = false;
  // The hidden menu's access code: four ASCII digits (anything else opens nothing).
  std::string hidden_menu_access_code = "8352";

  // The content version: -1 (or any negative value) gives 1, 0 the
  // application's version number, anything else itself.
  std::uint32_t global_assets_version() const;
  // The version folder of content addresses: empty for a negative version,
  // else the unsigned decimal version (0 stands for the application's
  // version number).
  std::string global_assets_version_folder() const;
};

// Registers the settings asset and the value types it holds.
void RegisterSettingsTypes();

}  // namespace KWO
