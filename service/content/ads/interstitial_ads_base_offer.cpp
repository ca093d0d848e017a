/*
 * Decides whether a scene may show an interstitial and, if so, asks AdsManager for it. TryShow
 * passes the verdict of CanBeShown to ShowFrom, which reports ShowWithAds only if the manager
 * accepted.
 */
#include "service/content/ads/interstitial_ads_base_offer.hpp"

#include <algorithm>

namespace KWO::ADS::Core {

std::vector<std::string> InterstitialAdsBaseOffer::ScenesList() const {
  return OptionalScenesList().value_or(std::vector<std::string>{});
}

bool InterstitialAdsBaseOffer::Lists(const std::optional<std::vector<std::string>>& scenes, const std::string& scene) {
  return scenes && std::find(scenes->begin(), scenes->end(), scene) != scenes->end();
}

// The optional list names excluded scenes; with no list, only the boot scene is refused.
bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
  if (current_scene == kBootScene) return false;
  return !Lists(OptionalScenesList(), current_scene);
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  return ShowFrom(CanBeShown(current_scene), AdsManager::current(), current_scene);
}

OfferReply InterstitialAdsBaseOffer::ShowFrom(bool can_be_shown, AdsManager::Manager* manager,
                                              const std::string& current_scene) {
  // A refused scene never reaches the manager, and OnShow runs only after a successful show.
  if (!can_be_shown || !AdsManager::ShowInternal(AdsManager::AdType::Interstitial, manager)) return OfferReply::Skipped;
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

}  // namespace KWO::ADS::Core
