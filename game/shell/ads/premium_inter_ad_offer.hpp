#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/content/ads/premium_inter_ad_base_offer.hpp"

namespace KWO::SceneManagement {

// The game shows no promotional interstitial: without scenes the offer is
// empty and never registered.
class PremiumInterAdOffer : public ADS::PremiumInterAdBaseOffer {
 public:
  std::optional<std::vector<std::string>> OptionalScenesList() const override { return showInterAfterScenes; }

  std::vector<std::string> showInterAfterScenes;
};

}  // namespace KWO::SceneManagement
