/*
 * Offers the promotional interstitial: TryShow hands CanBeShown's verdict and the promo manager to
 * ShowFrom.
 */
#include "service/content/ads/premium_inter_ad_base_offer.hpp"

#include "service/core/ads/ads_interop.hpp"

namespace KWO::ADS {

bool PremiumInterAdBaseOffer::IsEmpty() {
  const std::optional<std::vector<std::string>> scenes = OptionalScenesList();
  return !scenes || scenes->empty();
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) {
  // The boot scene is refused even if listed; otherwise additional ads must be disallowed and the
  // scene listed.
  if (current_scene == kBootScene || AdsInterop::AllowAdditionalAd()) return false;
  return Lists(OptionalScenesList(), current_scene);
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  return ShowFrom(CanBeShown(current_scene), AdsManager::promo(), current_scene);
}

}  // namespace KWO::ADS
