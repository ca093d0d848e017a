#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/ads/ad_types.hpp"

namespace engine::sdk::ads {

// The mediation preset (assets/sdk/ads_preset.json in the app): the formats
// it serves, the manager identifiers (index 1 is the promo manager), its
// banner size, and the stand-in's timings (unscaled seconds) and impression
// values.
struct AdsPreset {
  std::vector<AdType> default_formats{AdType::Banner, AdType::Interstitial, AdType::Rewarded};
  std::vector<std::string> manager_ids{"main", "promo"};
  BannerSize banner_size = BannerSize::Standard;

  double load_delay = 1;
  double retry_delay = 5;
  double close_delay = 2;
  double reward_delay = 5;
  std::string network_name = "StandInNetwork";
  double revenue_per_impression = 0.001;

  // Missing keys keep the defaults; a value of the wrong type warns and
  // keeps the default too.
  static AdsPreset from_json(const nlohmann::json& json);
};

}  // namespace engine::sdk::ads
