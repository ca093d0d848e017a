/*
 * Supplies the computed parts of the settings data and registers its types and fields. The version
 * methods interpret custom_global_assets_version by its sign, and RegisterSettingsTypes publishes
 * the members by name, value types first and the data asset that gathers the settings last.
 */
#include "service/core/settings/kwo_settings_data.hpp"

#include "engine/data/describe.hpp"
#include "service/core/settings/const_settings.hpp"

namespace KWO {

// Gives three groups: two with both flags off, at volumes 0.8 and 1.0, and one with both flags on
// at 0.3. Each call returns a new vector, so a caller may change its copy freely.
std::vector<AudioGroupSettings> AudioGroupSettings::DefaultGroups() {
  return {{false, false, 0.8F}, {false, false, 1.0F}, {true, true, 0.3F}};
}

// The sign selects the source: a negative value gives the fixed version 1, zero follows the
// application's version text, and a positive value is used as it stands. With 0 and version text
// "1.2.3" the result is 123; with 7 it is 7.
std::uint32_t KWOSettingsData::global_assets_version() const {
  if (custom_global_assets_version < 0) return 1;
  if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
  return static_cast<std::uint32_t>(custom_global_assets_version);
}

std::string KWOSettingsData::global_assets_version_folder() const {
  // Tested here again because global_assets_version would answer 1 for a negative value, and the
  // folder would become "1" instead of empty. For 0 and above the folder is the version in
  // decimal, such as "123".
  if (custom_global_assets_version < 0) return {};
  return std::to_string(global_assets_version());
}

// Called once from RegisterServiceCoreTypes. The strings are the names under which the settings
// are described, and odd spellings such as asssetbundle_pathes match their members.
void RegisterSettingsTypes() {
  engine::register_value_type<PathInfo>({.short_name = "PathInfo", .full_name = "KWO.PathInfo", .module = "service_core"});
  engine::describe<PathInfo>().field("prefix", &PathInfo::prefix).field("postfix", &PathInfo::postfix);

  engine::register_value_type<AudioGroupSettings>(
      {.short_name = "AudioGroupSettings", .full_name = "KWO.AudioGroupSettings", .module = "service_core"});
  engine::describe<AudioGroupSettings>()
      .field("isMusicLike", &AudioGroupSettings::isMusicLike)
      .field("isSoloGroup", &AudioGroupSettings::isSoloGroup)
      .field("volume_multiplier", &AudioGroupSettings::volume_multiplier);

  engine::register_data_asset<KWOSettingsData>(
      {.short_name = "KWOSettingsData", .full_name = "KWO.KWOSettingsData", .module = "service_core"});
  using S = KWOSettingsData;
  // Only stored members are listed. The results of global_assets_version and its folder method are
  // worked out on each call, so custom_global_assets_version stands for both.
  engine::describe<S>()
      .field("android_policy_url", &S::android_policy_url)
      .field("ios_policy_url", &S::ios_policy_url)
      .field("android_terms_url", &S::android_terms_url)
      .field("ios_terms_url", &S::ios_terms_url)
      .field("site_company_url", &S::site_company_url)
      .field("click_btn_sound", &S::click_btn_sound)
      .field("audio_controller_debug", &S::audio_controller_debug)
      .field("audio_standard_lang", &S::audio_standard_lang)
      .field("audio_groups", &S::audio_groups)
      .field("scene_loader_debug", &S::scene_loader_debug)
      .field("transition_duration", &S::transition_duration)
      .field("first_scene_name", &S::first_scene_name)
      .field("video_player_scene_name", &S::video_player_scene_name)
      .field("splash_video_path", &S::splash_video_path)
      .field("transition_method", &S::transition_method)
      .field("available_languages", &S::available_languages)
      .field("localized_local_storage", &S::localized_local_storage)
      .field("locale_text_format", &S::locale_text_format)
      .field("localized_text_path", &S::localized_text_path)
      .field("asset_bundle_storage_enabled", &S::asset_bundle_storage_enabled)
      .field("global_bundle_storage_path", &S::global_bundle_storage_path)
      .field("custom_global_assets_version", &S::custom_global_assets_version)
      .field("asset_bundle_request_timeout", &S::asset_bundle_request_timeout)
      .field("asssetbundle_pathes", &S::asssetbundle_pathes)
      .field("interstitial_ad_startup_delay", &S::interstitial_ad_startup_delay)
      .field("experimental_logic", &S::experimental_logic)
      .field("portrait_orientation_only", &S::portrait_orientation_only)
      .field("static_awake_initialization", &S::static_awake_initialization)
      .field("resized_capture_hotkey", &S::resized_capture_hotkey)
      .field("locking_capture_aspects", &S::locking_capture_aspects)
      .field("hidden_menu_access_code", &S::hidden_menu_access_code);
}

}  // namespace KWO
