#pragma once

#include <string>

#include "content_fixture.hpp"
#include "sdk/ads/ads_sdk.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace KWO::testing {

// The loader fixture's scenes (InitScene, MainMenu, Map, …) on the ads SDK
// stand-in, Android profile unless a test boots another.
class AdsTest : public ContentServiceTest {
 protected:
  engine::sdk::ads::AdsSdk& Sdk() { return engine_.module_state<engine::sdk::ads::AdsSdk>(); }
  std::string Active() { return engine_.scenes().active().name(); }
  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene, 0);
    for (int i = 0; i < 300 && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
  }
  // Boots, creates the manager and lets its ads load.
  void BootWithManager(engine::Platform platform = engine::Platform::Android) {
    Boot(platform);
    AdsManager::CreateManager();
    Frames(20);
  }
  AdsManager::Manager& Main() { return *AdsManager::current(); }
};

}  // namespace KWO::testing
