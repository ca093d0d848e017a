#pragma once

#include <string>

#include "engine/core/life_token.hpp"
#include "service/core/scenes/scene_offer.hpp"

namespace RateMePlugin {

// The rate-me dialog as a scene offer: it takes the transition to the
// offer's scene, whose canvas holds the dialog, and hands the transition
// back to the requested target when the dialog ends. Only mobile players
// and the editor show it.
class RataMeBaseOffer : public KWO::SceneOfferBase {
 public:
  static constexpr const char* kGameOfferType = "RateMePlugin.RateMeOffer";

  RataMeBaseOffer();
  ~RataMeBaseOffer() override;
  RataMeBaseOffer(const RataMeBaseOffer&) = delete;
  RataMeBaseOffer& operator=(const RataMeBaseOffer&) = delete;

  int priority() const override { return 50; }
  bool IsEmpty() override;
  bool CanBeShown(const std::string& current_scene) override;
  KWO::OfferReply OnShow(const std::string& current_scene) override;

  // Older hooks, asked in this order after the base rules.
  virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {
    return true;
  }
  virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {}
  virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

  // The hidden menu's line on the game's rate-me offer, created by its type
  // name from the offer table.
  static void AddRateMeInfoToHiddenMenu(std::string& text);

 private:
  void OnCloseDialog(bool positive);

  engine::LifeTokenPtr life_ = std::make_shared<engine::LifeToken>();
};

}  // namespace RateMePlugin
