/*
 * Boots the shipped game on a simulated clock and checks whether the ads manager appears, once as
 * Android and once as a desktop platform. Each test sets the platform before the first step it
 * runs, so the boot already sees it.
 */
#include <gtest/gtest.h>

#include "engine/app/application_facts.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "sdk/ads/ads_sdk.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "shipped_game.hpp"

namespace {

constexpr double kDt = 1.0 / 60.0;

// The shipped game boots to its menu; the ads manager wakes after the first
// scene and builds the mediation managers 5 s later.
class AdsBootTest : public app_testing::ShippedGame {
 protected:
  void Run(double seconds) {
    // Time advances in fixed steps, about 240 for 4 seconds, without real waiting.
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) engine_.step(kDt);
  }
  engine::sdk::ads::AdsSdk& Sdk() { return engine_.module_state<engine::sdk::ads::AdsSdk>(); }
};

TEST_F(AdsBootTest, OnAndroidTheManagerIsCreatedAndTheBannerShowsOnTheMenu) {
  engine_.facts().set_platform(engine::Platform::Android);
  Run(4);
  // Four seconds is still short of the 5 s delay; the next four carry the run past it.
  EXPECT_EQ(KWO::AdsManager::current(), nullptr);
  Run(4);
  ASSERT_NE(KWO::AdsManager::current(), nullptr);
  EXPECT_NE(KWO::AdsManager::promo(), nullptr);
  EXPECT_EQ(engine_.scenes().active().name(), "MainMenu");
  EXPECT_TRUE(Sdk().presentation().banner_strip.has_value());
  EXPECT_EQ(KWO::AdsManager::GetAdPos(), KWO::AdPosition::BottomCenter);
  EXPECT_FALSE(log_.contains(engine::LogLevel::Error, ""));
}

TEST_F(AdsBootTest, OnADesktopProfileAdsAreNotSupported) {
  engine_.facts().set_platform(engine::Platform::LinuxPlayer);
  // Runs as long as the Android test, so a null manager here does not just mean it is too early.
  Run(8);
  EXPECT_EQ(KWO::AdsManager::current(), nullptr);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Ads are not supported on LinuxPlayer"));
}

}  // namespace
