/*
 * Reads ads settings from JSON and checks that good fields are taken over, while absent or
 * unusable ones leave the defaults in place.
 */
#include <gtest/gtest.h>

#include "engine/log/log_capture.hpp"
#include "sdk/ads/ads_sdk.hpp"

namespace engine::sdk::ads {
namespace {

TEST(AdsSettingsTest, AuthoredFieldsAreReadAndTheOthersKeepTheirDefaults) {
  const AdsSettings settings = AdsSettings::from_json(
      {{"interstitial_interval", 30}, {"debug_mode", true}, {"consent", "Denied"}, {"muted_ad_sounds", true}});
  EXPECT_EQ(settings.interstitial_interval, 30);
  EXPECT_TRUE(settings.debug_mode);
  EXPECT_EQ(settings.consent, Consent::Denied);
  EXPECT_TRUE(settings.muted_ad_sounds);
  // Compared with a default-built object, so changing a default does not break the test.
  EXPECT_EQ(settings.banner_refresh_interval, AdsSettings{}.banner_refresh_interval);
  EXPECT_FALSE(settings.allow_interstitial_when_rewarded_cheaper);
}

TEST(AdsSettingsTest, WrongTypesAndUnknownNamesWarnAndKeepTheDefaults) {
  LogCapture log;
  // Each entry is wrong in its own way: text for a number, a number for a flag, an unknown consent
  // name, a number for text. That makes the four warnings counted below.
  const AdsSettings settings = AdsSettings::from_json(
      {{"interstitial_interval", "30"}, {"debug_mode", 1}, {"consent", "Maybe"}, {"sdk_name", 5}});
  EXPECT_EQ(settings.interstitial_interval, 0);
  EXPECT_FALSE(settings.debug_mode);
  EXPECT_EQ(settings.consent, Consent::Undefined);
  EXPECT_EQ(settings.sdk_name, AdsSettings{}.sdk_name);
  EXPECT_EQ(log.count(LogLevel::Warning), 4u);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "ads settings: unknown consent \"Maybe\""));
  // A document that is not an object gives plain defaults and does not throw.
  EXPECT_EQ(AdsSettings::from_json(nlohmann::json::array()).interstitial_interval, 0);
}

}  // namespace
}  // namespace engine::sdk::ads
