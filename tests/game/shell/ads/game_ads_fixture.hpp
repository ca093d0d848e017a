#pragma once

#include <string>

#include "engine/app/platform.hpp"
#include "sdk/ads/banner_view.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/core/ads/ad_position.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {

// The shell's scenes on the Android profile with the ads SDK stand-in: the
// ads manager exists and its banner has loaded.
class GameAdsTest : public ShellTest {
 protected:
  GameAdsTest() {
    engine_.facts().set_platform(engine::Platform::Android);
    AdsManager::CreateManager();
    Step(20);
  }
  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene, 0);
    RunTransition(300);
  }
  bool Shown() { return AdsManager::GetBannerView()->shown(); }
  AdPosition Position() { return AdsManager::GetBannerView()->position(); }
};

}  // namespace KWO::testing
