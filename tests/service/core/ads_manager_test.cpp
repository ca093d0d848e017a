/*
 * Checks what AdsManager does with ad requests: an interstitial is over one frame later and is
 * reported through the AdsInterop visibility event, and banner calls are kept as a list of
 * requests to read back.
 */
#include <vector>

#include <gmock/gmock.h>

#include "scene_test_support.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/ads/ads_manager.hpp"

namespace KWO::testing {
namespace {

using Kind = BannerRequest::Kind;
using AdsManagerTest = LoaderFixture;

TEST_F(AdsManagerTest, AnInterstitialRequestEndsOnTheNextFrame) {
  std::vector<bool> heard;
  AdsInterop::OnFullscreenAdVisibilityChanged() += WithToken<void(bool)>(this, [&](bool v) { heard.push_back(v); });
  AdsManager::ShowInterstitial();
  // Nothing may be raised inside the call itself. The single false comes with the frame, and no
  // true precedes it.
  EXPECT_TRUE(heard.empty());
  Frames(1);
  EXPECT_THAT(heard, ::testing::ElementsAre(false));
  EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(AdsManagerTest, BannerRequestsAreRecordedInOrder) {
  AdsManager::SetBannerPosition(AdPosition::TopLeft);
  AdsManager::ShowSmallBanner();
  AdsManager::HideSmallBanner();
  // Show and Hide are compared with the default position, so the TopLeft set earlier is not copied
  // into them.
  EXPECT_THAT(AdsManager::BannerRequests(),
              ::testing::ElementsAre(BannerRequest{Kind::SetPosition, AdPosition::TopLeft}, BannerRequest{Kind::Show},
                                     BannerRequest{Kind::Hide}));
}

TEST(AdPositionTest, ValuesAndNames) {
  // Pins the numbers, so inserting or reordering a position shows up here.
  EXPECT_EQ(static_cast<int>(AdPosition::TopCenter), 0);
  EXPECT_EQ(static_cast<int>(AdPosition::BottomCenter), 3);
  EXPECT_EQ(static_cast<int>(AdPosition::MiddleRight), 8);
  EXPECT_EQ(static_cast<int>(AdPosition::Undefined), 9);
  EXPECT_EQ(engine::enum_name(AdPosition::BottomLeft), "BottomLeft");
}

}  // namespace
}  // namespace KWO::testing
