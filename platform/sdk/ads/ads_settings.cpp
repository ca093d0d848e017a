/*
 * Reads the authored settings over a default-constructed AdsSettings, one field at a time, so a
 * missing or mistyped field keeps its default without affecting the others.
 */
#include "sdk/ads/ads_sdk.hpp"
#include "sdk/ads/json_fields.hpp"

namespace engine::sdk::ads {

AdsSettings AdsSettings::from_json(const nlohmann::json& json) {
  constexpr std::string_view source = "ads settings";
  AdsSettings settings;
  // A root that is not an object, such as an array, gives plain defaults before any key is looked
  // up.
  if (!json.is_object()) return settings;
  json_fields::read(json, source, "debug_mode", settings.debug_mode);
  // The name "Denied" sets Consent::Denied; an unknown name leaves Undefined.
  json_fields::read_enum(json, source, "consent", settings.consent);
  json_fields::read(json, source, "tagged_audience", settings.tagged_audience);
  // Integers pass the number check too, so 30 and 30.0 read the same.
  json_fields::read(json, source, "banner_refresh_interval", settings.banner_refresh_interval);
  json_fields::read(json, source, "sdk_name", settings.sdk_name);
  json_fields::read(json, source, "sdk_version", settings.sdk_version);
  json_fields::read(json, source, "interstitial_interval", settings.interstitial_interval);
  json_fields::read(json, source, "allow_interstitial_when_rewarded_cheaper",
                    settings.allow_interstitial_when_rewarded_cheaper);
  json_fields::read(json, source, "muted_ad_sounds", settings.muted_ad_sounds);
  return settings;
}

}  // namespace engine::sdk::ads
