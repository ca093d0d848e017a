/*
 * Checks the ad side of the scene loader facade. A simulated transition darkens the screen and
 * runs its callback without leaving the current scene, and the tests compare the frame in which
 * the screen is obscured with the frame in which the interstitial ends. Banner overrides are
 * passed in as optional values and read back from the active banner lifecycle.
 */
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "game/shell/scenes/scene_loader.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/content/ads/base_banner_lifecycle.hpp"
#include "shell_fixture.hpp"

namespace KWO::testing {
namespace {

class SimulatedTransitionTest : public ShellTest {
 protected:
  // Runs a simulated transition; counts the interstitial-end events heard and
  // returns the frames from the screen being obscured to its callback.
  int RunSimulated(bool show_ads) {
    AdsInterop::OnFullscreenAdVisibilityChanged() += WithToken<void(bool)>(this, [this](bool) { ++ad_ends_; });
    SceneLoaderBase::SubscribeScreenObscured(WithToken<void()>(this, [this] { obscured_at_ = engine_.time().frame_count(); }));
    bool called = false;
    SceneLoader::SimulateTransition(WithToken<void()>(&called, [&called] { called = true; }), show_ads, 0.2F);
    // Ends with the transition; the cap of 100 frames, 10 s at 0.1 s each, makes a stuck
    // transition fail the check on the callback instead of hanging.
    for (int i = 0; i < 100 && SceneLoaderBase::IsLoadingLevel(); ++i) Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(Active(), "InitScene");
    return ad_ends_;
  }
  int ad_ends_ = 0;
  // No frame has this number, so a transition that never obscured the screen stands out.
  int obscured_at_ = -1;
};

TEST_F(SimulatedTransitionTest, WithoutAdsNoInterstitialIsAskedFor) { EXPECT_EQ(RunSimulated(false), 0); }

TEST_F(SimulatedTransitionTest, WithAdsTheInterstitialIsRefusedAndEndsOnTheNextFrame) {
  int ended_at = -1;
  // A second listener under its own token; the fixture's counter still hears the same event.
  AdsInterop::OnFullscreenAdVisibilityChanged() +=
      WithToken<void(bool)>(&ended_at, [&](bool visible) {
        EXPECT_FALSE(visible);
        ended_at = engine_.time().frame_count();
      });
  EXPECT_EQ(RunSimulated(true), 1);
  // If the screen is obscured in frame 5, the end must be heard in frame 6.
  EXPECT_EQ(ended_at, obscured_at_ + 1);
}

// The facade's overrides as the active banner lifecycle holds them.
struct BannerCase {
  const char* name;
  // Three states: no value is stored as 0, true as 1 and false as 2.
  std::optional<bool> visible;
  AdPosition position;
  int visibleByAPI;
};

class BannerOverrideTest : public ShellTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerOverrideTest, PositionFirstThenVisibilityOnlyWhenGiven) {
  const BannerCase& c = GetParam();
  SceneLoader::OverrideBannerSettings(c.visible, c.position);
  const AdsManager::BannerLifecyclePtr lifecycle = AdsManager::GetBannerLifecycle();
  ASSERT_TRUE(lifecycle);
  EXPECT_EQ(lifecycle->positionByAPI, c.position);
  EXPECT_EQ(lifecycle->visibleByAPI, c.visibleByAPI);
}

// The last argument names each case in the test output; such names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BannerOverrideTest,
                         ::testing::Values(BannerCase{"Defaults", std::nullopt, AdPosition::Undefined, 0},
                                           BannerCase{"Show", true, AdPosition::TopCenter, 1},
                                           BannerCase{"Hide", false, AdPosition::Undefined, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, OverrideBannerSettingsWithAllDefaultsLeavesTheSceneRules) {
  SceneLoader::OverrideBannerSettings();
  const AdsManager::BannerLifecyclePtr lifecycle = AdsManager::GetBannerLifecycle();
  EXPECT_EQ(lifecycle->positionByAPI, AdPosition::Undefined);
  EXPECT_EQ(lifecycle->visibleByAPI, 0);
}

}  // namespace
}  // namespace KWO::testing
