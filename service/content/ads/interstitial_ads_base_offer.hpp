#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/content/ads/ads_manager.hpp"
#include "service/core/scenes/scene_offer.hpp"

namespace KWO::ADS::Core {

// Shows the main manager's interstitial on every transition except those
// that start in the listed scenes (none listed: every scene but the boot
// scene). Asked last of all offers. The game derives its offers from it.
class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  int priority() const override { return -300; }
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  std::string OfferScene() const override { return {}; }
  std::vector<std::string> ScenesList() const override;
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

  // The scenes no interstitial is shown from; none at all may be given.
  virtual std::optional<std::vector<std::string>> OptionalScenesList() const = 0;
  virtual bool CanBeShown(const std::string& current_scene);
  virtual void OnShow(const std::string& /*current_scene*/) {}

 protected:
  // The offer's answer once CanBeShown has decided: the ad from `manager`.
  OfferReply ShowFrom(bool can_be_shown, AdsManager::Manager* manager, const std::string& current_scene);
  static bool Lists(const std::optional<std::vector<std::string>>& scenes, const std::string& scene);
  static constexpr const char* kBootScene = "InitScene";
};

}  // namespace KWO::ADS::Core
