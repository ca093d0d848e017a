#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/content/ads/interstitial_ads_base_offer.hpp"

namespace KWO::ADS {

// Shows the promotional manager's interstitial from the listed scenes while
// additional ads are not allowed. Without listed scenes it is empty (and so
// never registered).
class PremiumInterAdBaseOffer : public Core::InterstitialAdsBaseOffer {
 public:
  int priority() const override { return -290; }
  bool IsEmpty() override;
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  // The scenes the promotional interstitial is shown from.
  bool CanBeShown(const std::string& current_scene) override;
};

}  // namespace KWO::ADS
