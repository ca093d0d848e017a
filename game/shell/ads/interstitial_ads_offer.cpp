/*
 * Fills the offer's scene list once, at construction, so later queries only hand out the stored
 * names.
 */
#include "game/shell/ads/interstitial_ads_offer.hpp"

#include "game/shell/scenes/scenes.hpp"

namespace KWO::SceneManagement {

InterstitialAdsOffer::InterstitialAdsOffer() {
  for (const Scenes scene : {Scenes::None, Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox}) {
    not_allowed_interstitial.push_back(SceneName(scene));
  }
}

}  // namespace KWO::SceneManagement
