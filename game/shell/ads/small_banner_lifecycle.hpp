#pragma once

#include <map>
#include <set>
#include <string>

#include "service/content/ads/small_banner_ad_lifecycle.hpp"
#include "service/core/ads/ad_position.hpp"

namespace KWO::ADS {

// The game's banner rules: never on the listed scenes, at the mapped corner
// on the mapped scenes, at the bottom centre everywhere else (and, by the
// base rules, never on the boot scene and hidden while the screen is dark).
class SmallBannerLifecycle : public Core::SmallBannerAdLifecycle {
 public:
  SmallBannerLifecycle();

  // Start-up hook: makes the game's rules the active lifecycle, carrying the
  // banner's state over from the one active before.
  static void StaticAwake();

  std::set<std::string> not_allowed_scenes;
  std::map<std::string, AdPosition> position_override_scenes;

 protected:
  bool IsVisibleOnScene(const std::string& scene) override;
  AdPosition GetPositionOnScene(const std::string& scene) override;
};

}  // namespace KWO::ADS
