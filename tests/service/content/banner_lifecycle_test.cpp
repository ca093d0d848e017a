/*
 * Moves between scenes, fades, overlay views and direct calls, and checks after each whether the
 * ad banner is shown and where. AdsManager holds the active lifecycle, which decides visibility
 * and position, and the tests read the result from the banner view. The fixture boots the manager
 * and enters MainMenu, so a test begins with the banner shown at the bottom.
 */
#include <memory>

#include <gmock/gmock.h>

#include "ads_fixture.hpp"
#include "service/content/ads/base_banner_lifecycle.hpp"
#include "service/core/views/ordered_views_manager.hpp"

namespace KWO::testing {
namespace {

using ADS::Core::BaseBannerLifecycle;

// A view over the others, such as a panel.
struct OverlayView final : IOrderedView {
  // The tests need the view only as an entry in the ordered list, so it ignores its own
  // visibility.
  void OnVisibilityChanged(bool) override {}
};

// A game rule: the banner at the top on the map.
class MapOnTopLifecycle final : public BaseBannerLifecycle {
 protected:
  // Differs from the default rule only on "Map", so a test has to go there to tell the two
  // lifecycles apart by position.
  AdPosition GetPositionOnScene(const std::string& scene) override {
    return scene == "Map" ? AdPosition::TopCenter : AdPosition::BottomCenter;
  }
};

class BannerLifecycleTest : public AdsTest {
 protected:
  void SetUp() override {
    BootWithManager();
    GoTo("MainMenu");
  }
  bool Shown() { return AdsManager::GetBannerView()->shown(); }
  AdPosition Position() { return AdsManager::GetBannerView()->position(); }
};

TEST_F(BannerLifecycleTest, TheDefaultRuleShowsTheBannerAtTheBottomButNotOnTheBootScene) {
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(Position(), AdPosition::BottomCenter);
  GoTo("InitScene");
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(log_.contains("Banner not visible: Scene InitScene in lifecycle black list"));
}

// The hide is kept in visibleByAPI, which the transition sets back to 0, so the banner returns
// without a new show call.
TEST_F(BannerLifecycleTest, AHideLastsUntilTheNextTransition) {
  AdsManager::HideSmallBanner();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  GoTo("Map");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(AdsManager::GetBannerLifecycle()->visibleByAPI, 0);
}

TEST_F(BannerLifecycleTest, TheBannerHidesWhileTheScreenIsDark) {
  SceneLoaderBase::SwitchToScene("Map", 0);
  // Stops in the middle of the transition, at the first frame on which the lifecycle reports a
  // dark screen. The bound of 300 frames keeps a fade that does not come from hanging the test.
  for (int i = 0; i < 300 && !AdsManager::GetBannerLifecycle()->screenIsFaded; ++i) Frames(1);
  EXPECT_FALSE(Shown());
  // A request during the fade changes nothing on screen.
  AdsManager::ShowSmallBanner();
  EXPECT_FALSE(Shown());
  // Runs the transition to its end, after which the banner has to return by itself.
  for (int i = 0; i < 300 && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
  EXPECT_TRUE(Shown());
}

// Adding and removing the view take effect at once, with no frame stepped in between. The same
// pointer is kept, because removal needs the view that was added.
TEST_F(BannerLifecycleTest, AnOverlayViewHidesTheBannerUntilItGoes) {
  auto overlay = std::make_shared<OverlayView>();
  OrderedViewsManager::AddView(overlay, 0);
  EXPECT_FALSE(Shown());
  OrderedViewsManager::RemoveView(overlay);
  EXPECT_TRUE(Shown());
}

// Undefined hands the position back to the scene's rule.
TEST_F(BannerLifecycleTest, AnUndefinedPositionPlacesTheBannerByTheSceneRule) {
  AdsManager::SetBannerPosition(AdPosition::TopLeft);
  EXPECT_EQ(Position(), AdPosition::TopLeft);
  AdsManager::SetBannerPosition(AdPosition::Undefined);
  EXPECT_EQ(Position(), AdPosition::BottomCenter);
  // A position given with the show call also wins over the scene's rule, which would place the
  // banner at the bottom centre.
  AdsManager::ShowSmallBanner(AdPosition::MiddleRight);
  EXPECT_EQ(Position(), AdPosition::MiddleRight);
  EXPECT_TRUE(Shown());
}

// The new lifecycle takes over the banner and its place among the views.
TEST_F(BannerLifecycleTest, AReplacementMidSceneKeepsTheBannerAndTheOverlayRule) {
  // Holding the old lifecycle keeps it alive after the replacement, so the last check can ask it
  // and find that it no longer allows showing.
  const std::shared_ptr<BaseBannerLifecycle> previous = AdsManager::GetBannerLifecycle();
  // Create also makes the new object the active lifecycle, unlike a plain make_shared, as the next
  // test shows.
  const auto replacement = BaseBannerLifecycle::Create<MapOnTopLifecycle>();
  EXPECT_EQ(AdsManager::GetBannerLifecycle(), replacement);
  EXPECT_TRUE(Shown());
  auto overlay = std::make_shared<OverlayView>();
  OrderedViewsManager::AddView(overlay, 0);
  EXPECT_FALSE(Shown());
  OrderedViewsManager::RemoveView(overlay);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(log_.contains(engine::LogLevel::Warning, "Banner"));
  // On MainMenu both rules give BottomCenter, so only the move to Map proves that the new rule
  // decides the position.
  GoTo("Map");
  EXPECT_EQ(Position(), AdPosition::TopCenter);
  EXPECT_FALSE(previous->IsAllowedToShow());
}

// The object is built without Create and so does not become the active lifecycle. Even a direct
// Show leaves it invisible.
TEST_F(BannerLifecycleTest, ALifecycleThatIsNotActiveNeverShows) {
  auto stray = std::make_shared<MapOnTopLifecycle>();
  EXPECT_FALSE(stray->IsAllowedToShow());
  stray->Show();
  EXPECT_FALSE(stray->IsVisible());
}

}  // namespace
}  // namespace KWO::testing
