#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/content/ads/interstitial_ads_base_offer.hpp"

namespace KWO::SceneManagement {

// The game's interstitial: shown on every transition except those that start
// in the menu, the rate-me scene, the promotional box or no scene at all.
class InterstitialAdsOffer : public ADS::Core::InterstitialAdsBaseOffer {
 public:
  InterstitialAdsOffer();

  std::optional<std::vector<std::string>> OptionalScenesList() const override { return not_allowed_interstitial; }

  std::vector<std::string> not_allowed_interstitial;
};

}  // namespace KWO::SceneManagement
