#pragma once

#include <string>
#include <vector>

#include "service/content/rate_me/rata_me_base_offer.hpp"

namespace RateMePlugin {

// The game's rate-me offer: the rate-me scene after one of the dish scenes,
// on at most the first two eligible transitions of a run.
class RateMeOffer : public RataMeBaseOffer {
 public:
  static constexpr int rate_us_interval = 3;

  RateMeOffer();

  std::string OfferScene() const override;
  std::vector<std::string> ScenesList() const override { return rate_me_after_end; }
  bool CanBeShown(const std::string& current_scene) override;
  float Interval(const std::string& /*current_scene*/) override { return 60; }

  // Eligible transitions seen in this run.
  int rate_us_counter = 0;
  std::vector<std::string> rate_me_after_end;
};

}  // namespace RateMePlugin
