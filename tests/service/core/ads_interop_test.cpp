/*
 * Checks the shared advertising state in AdsInterop: which ad types are supported, which are
 * enabled, whether sounds are muted and whether a fullscreen ad is visible. The fixture subscribes
 * to the enabled and mute events before a test body runs, so the recorded lists show both the
 * values and the number of events. Enabled types are kept within the supported ones, and the
 * setters differ in whether an unchanged value raises an event.
 */
#include <vector>

#include <gmock/gmock.h>

#include "service/core/ads/ads_interop.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

using ADS::AdTypeFlags;
using ::testing::ElementsAre;

class AdsInteropTest : public ServiceTest {
 protected:
  AdsInteropTest() {
    AdsInterop::OnEnabledAdsChanged() += WithToken<void(AdTypeFlags)>(this, [&](AdTypeFlags v) { enabled.push_back(v); });
    AdsInterop::OnMuteSoundsChanged() += WithToken<void(bool)>(this, [&](bool v) { muted.push_back(v); });
  }
  std::vector<AdTypeFlags> enabled;
  std::vector<bool> muted;
};

TEST(AdTypeFlagsTest, OperatorsAndNames) {
  EXPECT_EQ(AdTypeFlags::Small | AdTypeFlags::Interstitial | AdTypeFlags::Rewarded, AdTypeFlags::Everything);
  EXPECT_EQ(AdTypeFlags::Everything & AdTypeFlags::Rewarded, AdTypeFlags::Rewarded);
  // The complement stays within the three named bits, so it equals a plain union and has no stray
  // high bits.
  EXPECT_EQ(~AdTypeFlags::Small, AdTypeFlags::Interstitial | AdTypeFlags::Rewarded);
  EXPECT_TRUE(ADS::HasFlags(AdTypeFlags::Everything, AdTypeFlags::Small | AdTypeFlags::Rewarded));
  EXPECT_FALSE(ADS::HasFlags(AdTypeFlags::Small, AdTypeFlags::Interstitial));
  EXPECT_EQ(engine::enum_name(AdTypeFlags::Interstitial), "Interstitial");
  EXPECT_EQ(static_cast<int>(AdTypeFlags::Everything), 7);
}

TEST_F(AdsInteropTest, AFreshStateSupportsAndEnablesEverything) {
  EXPECT_EQ(AdsInterop::supportedAds(), AdTypeFlags::Everything);
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Everything);
  EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
  EXPECT_FALSE(AdsInterop::muteSounds());
}

TEST_F(AdsInteropTest, InitLimitsTheEnabledSetAndGivesTheOneBefore) {
  // The return value is the enabled set from before the call, here still Everything. The new set
  // is the overlap of old and given.
  EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Small | AdTypeFlags::Interstitial), AdTypeFlags::Everything);
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Small | AdTypeFlags::Interstitial);
  // A wider argument does not bring types back: Small and Interstitial overlapped with Everything
  // is unchanged, so no second event follows.
  EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Everything), AdTypeFlags::Small | AdTypeFlags::Interstitial);
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Small | AdTypeFlags::Interstitial);
  EXPECT_THAT(enabled, ElementsAre(AdTypeFlags::Small | AdTypeFlags::Interstitial));

  // An empty enabled set is replaced by the supported one, without an event.
  AdsInterop::enabledAds(AdTypeFlags::None);
  EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Rewarded), AdTypeFlags::None);
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Rewarded);
  EXPECT_THAT(enabled, ElementsAre(AdTypeFlags::Small | AdTypeFlags::Interstitial, AdTypeFlags::None));
}

TEST_F(AdsInteropTest, EnabledAdsKeepOnlyTheSupportedPartAndRaiseOnAChange) {
  AdsInterop::supportedAds(AdTypeFlags::Small | AdTypeFlags::Rewarded);
  AdsInterop::enabledAds(AdTypeFlags::Everything);
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Small | AdTypeFlags::Rewarded);
  AdsInterop::enabledAds(AdTypeFlags::Small | AdTypeFlags::Rewarded);
  // Interstitial is outside the supported pair, so the overlap is None. The call before it set the
  // same value and raised nothing, which leaves two events from three calls.
  AdsInterop::enabledAds(AdTypeFlags::Interstitial);
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::None);
  EXPECT_THAT(enabled, ElementsAre(AdTypeFlags::Small | AdTypeFlags::Rewarded, AdTypeFlags::None));
}

TEST_F(AdsInteropTest, MuteRaisesOnlyOnAChangeTheFullscreenFlagOnEverySet) {
  // Muting starts out false, so of the four calls only the second and the fourth change it.
  AdsInterop::muteSounds(false);
  AdsInterop::muteSounds(true);
  AdsInterop::muteSounds(true);
  AdsInterop::muteSounds(false);
  EXPECT_THAT(muted, ElementsAre(true, false));
  std::vector<bool> fullscreen;
  AdsInterop::OnFullscreenAdVisibilityChanged() +=
      WithToken<void(bool)>(&fullscreen, [&](bool v) { fullscreen.push_back(v); });
  // The flag is already false here, yet both calls raise. The end of an interstitial is reported
  // this way even if the flag was not set to true before.
  AdsInterop::isFullscreenAdVisible(false);
  AdsInterop::isFullscreenAdVisible(false);
  EXPECT_THAT(fullscreen, ElementsAre(false, false));
}

TEST_F(AdsInteropTest, AdditionalAdsNeedAnEnabledTypeAndAProfileThatShowsAds) {
  struct Case {
    engine::Platform platform;
    AdTypeFlags enabled;
    bool allowed;
  };
  // Both conditions are needed: the desktop players fail with Everything enabled, and Android and
  // Editor fail with None.
  const std::vector<Case> cases{
      {engine::Platform::Android, AdTypeFlags::Small, true},
      {engine::Platform::IPhonePlayer, AdTypeFlags::Everything, true},
      {engine::Platform::Editor, AdTypeFlags::Rewarded, true},
      {engine::Platform::WindowsPlayer, AdTypeFlags::Everything, false},
      {engine::Platform::LinuxPlayer, AdTypeFlags::Everything, false},
      {engine::Platform::Android, AdTypeFlags::None, false},
      {engine::Platform::Editor, AdTypeFlags::None, false},
  };
  for (const Case& c : cases) {
    engine_.facts().set_platform(c.platform);
    // Platform and enabled set are both written in each round, because the engine and the ad state
    // carry over from the case before. The supported set is still Everything, so the value is
    // stored whole.
    AdsInterop::enabledAds(c.enabled);
    EXPECT_EQ(AdsInterop::AllowAdditionalAd(), c.allowed) << engine::enum_name(c.platform);
  }
}

}  // namespace
}  // namespace KWO::testing
