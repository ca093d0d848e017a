/*
 * Drives the ads page of the hidden menu against a scripted ads SDK and reads back its texts, its
 * toggle and the SDK settings. Most tests boot, call Open to build the window from rows_, act on
 * the page and then look at what changed. Boot alone leaves the ads manager out, BootWithManager
 * brings it in, and the page has to work in both cases. The page is reached through a static
 * instance that exists just while the window is open.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ads_fixture.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "service/content/ads/hidden_menu_ads_extension.hpp"
#include "service/content/hidden_menu/hidden_information.hpp"
#include "service/core/logging/kwo_debug.hpp"

namespace KWO::testing {
namespace {

namespace sdk = engine::sdk::ads;
using ADS::HiddenMenuAdsExtension;
using Utility::HiddenMenuContribution;

// The hidden menu opened over "MainMenu" with the ads page's block and close rows.
class HiddenMenuAdsTest : public AdsTest {
 protected:
  // The page is there only after some frames have run. A failed ASSERT leaves this helper but not
  // the calling test, which would then go on with a null page.
  void Open() {
    GoTo("MainMenu");
    HiddenInformation::ShowWindow("MainMenu", rows_);
    Frames(10);
    ASSERT_NE(Page(), nullptr);
  }
  void Close() {
    HiddenInformation::state().window->CloseWindow();
    Frames(5);
  }
  // Null before Open and again after Close. Format and ScrollView dereference it unchecked, so
  // they may be called only in between.
  static HiddenMenuAdsExtension* Page() { return HiddenMenuAdsExtension::state().instance.get(); }
  static HiddenMenuAdsExtension::AdFormat& Format(sdk::AdType type) { return Page()->Format(type); }
  static bool MenuVisible() {
    return HiddenInformation::state().window->baseObject->active_in_hierarchy();
  }
  // The scroll view is the parent of the content rect; its anchors show how much room is left for
  // the banner.
  engine::ui::RectTransform& ScrollView() {
    return *engine::ui::rect_of(*Page()->contentRect->object().transform().parent());
  }

  std::vector<HiddenMenuContribution> rows_{
      HiddenMenuContribution::GUIBlock(-100, "KWO.ADS.HiddenMenuAdsExtension", "OnCreateMenu",
                                       &HiddenMenuAdsExtension::OnCreateMenu),
      HiddenMenuContribution::OnClosed(0, "KWO.ADS.HiddenMenuAdsExtension", "OnClosedMenu",
                                       &HiddenMenuAdsExtension::OnClosedMenu),
  };
};

// While the menu is open the interval is 0, so an interstitial may be shown at once. Closing puts
// back the 40 and also restarts the wait: the interval then reads as not passed.
TEST_F(HiddenMenuAdsTest, ClosingRestoresTheIntervalSetBeforeOpeningAndRestartsIt) {
  BootWithManager();
  Sdk().settings().interstitial_interval = 40;
  Open();
  EXPECT_EQ(Sdk().settings().interstitial_interval, 0);
  EXPECT_TRUE(Sdk().interstitial_interval_passed());
  Close();
  EXPECT_EQ(Page(), nullptr);
  EXPECT_EQ(Sdk().settings().interstitial_interval, 40);
  EXPECT_FALSE(Sdk().interstitial_interval_passed());
  EXPECT_FALSE(log_.contains(engine::LogLevel::Exception, "Hidden menu attach"));
}

// Without a manager there is no last impression, so the page shows its fallback text and leaves
// the ready text empty.
TEST_F(HiddenMenuAdsTest, ThePageBuildsAndClosesBeforeTheManagerExists) {
  Boot();
  Open();
  EXPECT_EQ(Format(sdk::AdType::Interstitial).lastAdNetwork->text(), "Last Interstitial information not found");
  EXPECT_EQ(Format(sdk::AdType::Rewarded).adReadyInfo->text(), "");
  Close();
  EXPECT_EQ(Page(), nullptr);
  EXPECT_FALSE(log_.contains(engine::LogLevel::Exception, "Hidden menu attach"));
}

TEST_F(HiddenMenuAdsTest, LoadedFormatsReadReadyAndTheLastNetworkIsShown) {
  BootWithManager();
  // The impression happens before the page exists, so the page must take the network from
  // remembered data and not from a live event.
  Main().fire_impression(sdk::AdType::Interstitial,
                         {.network_name = "NetA", .creative_id = "c7", .lifetime_revenue = 0, .impression_depth = 0});
  Frames(3);
  Open();
  EXPECT_EQ(Format(sdk::AdType::Interstitial).adReadyInfo->text(), "Ready");
  EXPECT_EQ(Format(sdk::AdType::Interstitial).lastAdNetwork->text(), "Last Interstitial: NetA(c7)");
}

TEST_F(HiddenMenuAdsTest, AnInterstitialTestAdHidesTheMenuUntilItCloses) {
  BootWithManager();
  Open();
  Page()->OnShowInterstitial();
  EXPECT_FALSE(MenuVisible());
  // Steps one frame at a time and stops as soon as the menu is back. The limit of 200 keeps the
  // test from hanging if it never returns; the next check then fails.
  for (int i = 0; i < 200 && !MenuVisible(); ++i) Frames(1);
  EXPECT_TRUE(MenuVisible());
  EXPECT_EQ(Format(sdk::AdType::Interstitial).adStatus->text(), "Completed");
}

TEST_F(HiddenMenuAdsTest, ARewardedTestAdClosedEarlyFailsTheRewardAndShowsTheMenuAgain) {
  BootWithManager();
  Open();
  // The script applies to the next show, so it has to be set before the ad is started.
  Main().script_next_show(sdk::AdType::Rewarded, sdk::ShowScript::CloseEarly);
  Page()->OnShowRewarded();
  EXPECT_FALSE(MenuVisible());
  for (int i = 0; i < 200 && !MenuVisible(); ++i) Frames(1);
  EXPECT_TRUE(MenuVisible());
  EXPECT_EQ(Format(sdk::AdType::Rewarded).adStatus->text(), "Reward failed");
  // The return handler is gone: a later close leaves the menu as it is.
  HiddenInformation::state().window->baseObject->set_active(false);
  // The menu was just hidden by hand, so a handler left over from the test ad would make it
  // visible again here.
  AdsManager::OnRewardedClosed().Invoke();
  EXPECT_FALSE(MenuVisible());
}

TEST_F(HiddenMenuAdsTest, TheBannerSideMovesToTheSameColumnOfTheOtherRow) {
  BootWithManager();
  Open();
  // A banner at the bottom turns the toggle on and lifts the lower anchor to 0.17. Turning the
  // toggle off moves the banner to the top in the same column, and the same share is then kept
  // free above: 1 - 0.17 = 0.83.
  AdsManager::SetBannerPosition(AdPosition::BottomRight);
  EXPECT_TRUE(Page()->bannerDownToggle->is_on());
  EXPECT_FLOAT_EQ(ScrollView().anchor_min().y, 0.17F);
  Page()->bannerDownToggle->set_is_on(false);
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::TopRight);
  EXPECT_FLOAT_EQ(ScrollView().anchor_min().y, 0);
  EXPECT_FLOAT_EQ(ScrollView().anchor_max().y, 0.83F);
  // The argument picks the column and the row stays as it is: column 0 takes TopRight to TopLeft.
  Page()->MoveBanner(0);
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::TopLeft);

  using P = AdPosition;
  struct Case {
    P from;
    bool bottom;
    P to;
  };
  // The column is kept and the row becomes top or bottom as asked, also when coming from the
  // middle row. Undefined has no column and falls back to the centre.
  for (const Case& c : {Case{P::BottomRight, false, P::TopRight}, Case{P::MiddleLeft, false, P::TopLeft},
                        Case{P::MiddleRight, true, P::BottomRight}, Case{P::Undefined, false, P::TopCenter},
                        Case{P::TopLeft, true, P::BottomLeft}, Case{P::BottomCenter, false, P::TopCenter}}) {
    EXPECT_EQ(HiddenMenuAdsExtension::SameColumn(c.from, c.bottom), c.to) << engine::enum_name(c.from);
  }
}

TEST_F(HiddenMenuAdsTest, StatusTexts) {
  Boot();
  Open();
  using F = HiddenMenuAdsExtension::AdFormat;
  struct Case {
    sdk::AdType type;
    std::function<void(F&)> operation;
    std::string status;
    std::string ready;
  };
  const sdk::AdError error{.code = 3, .message = "No fill", .name = "NoFill"};
  // For a rewarded ad the order of events decides the final text. Completed and then closed gives
  // the reward, but a new show in between drops the earlier completion, so that close counts as
  // failed. The comma operator runs its operands from left to right, which fixes this order.
  const std::vector<Case> cases{
      {sdk::AdType::Banner, [](F& f) { f.OnLoaded(); }, "", "Ready"},
      {sdk::AdType::Banner, [&](F& f) { f.OnLoadFailed(error); }, "", "Failed: No fill"},
      {sdk::AdType::Interstitial, [](F& f) { f.OnShown(); }, "Visible", ""},
      {sdk::AdType::Interstitial, [&](F& f) { f.OnShowFailed(error); }, "Show failed: No fill", ""},
      {sdk::AdType::Interstitial, [](F& f) { f.OnClick(); }, "Clicked", ""},
      {sdk::AdType::Interstitial, [](F& f) { f.OnClosed(); }, "Completed", ""},
      {sdk::AdType::Banner, [](F& f) { f.OnClosed(); }, "Completed", ""},
      {sdk::AdType::Rewarded, [](F& f) { f.OnCompleted(); }, "Completed", ""},
      {sdk::AdType::Rewarded, [](F& f) { f.OnCompleted(), f.OnClosed(); }, "Reward received", ""},
      {sdk::AdType::Rewarded, [](F& f) { f.OnCompleted(), f.OnShown(), f.OnClosed(); }, "Reward failed", ""},
  };
  for (const Case& c : cases) {
    F& format = Format(c.type);
    // Formats are shared between cases, so both texts are cleared first. An expected empty string
    // then means that the operation did not write to that text.
    format.adStatus->set_text("");
    format.adReadyInfo->set_text("");
    c.operation(format);
    EXPECT_EQ(format.adStatus->text(), c.status) << c.status << c.ready;
    EXPECT_EQ(format.adReadyInfo->text(), c.ready) << c.status << c.ready;
  }
  F& banner = Format(sdk::AdType::Banner);
  banner.OnShown(sdk::ImpressionMeta{.network_name = "NetB", .creative_id = "x1", .lifetime_revenue = 0, .impression_depth = 0});
  EXPECT_EQ(banner.lastAdNetwork->text(), "Last Banner: NetB(x1)");
  // Without a creative id the brackets are left out as well.
  banner.OnShown(sdk::ImpressionMeta{.network_name = "NetC", .creative_id = "", .lifetime_revenue = 0, .impression_depth = 0});
  EXPECT_EQ(banner.lastAdNetwork->text(), "Last Banner: NetC");
}

// Both functions are static and work without an open page: one adds a line to the text it is
// given, the other puts a toggle into a bare row.
TEST_F(HiddenMenuAdsTest, TheInformationLineAndTheDebugSwitch) {
  Boot();
  sdk::AdsSettings& settings = Sdk().settings();
  settings.tagged_audience = true;
  settings.interstitial_interval = 30;
  settings.banner_refresh_interval = 12.5;
  settings.consent = sdk::Consent::Denied;
  std::string text;
  HiddenMenuAdsExtension::AddAdsInfo(text);
  EXPECT_EQ(text, settings.sdk_name + ": <b>" + settings.sdk_version +
                      "</b>|Audience:<b>True</b>|Inter delay:<b>30</b>|Banner refresh:<b>12.5</b>|Consent:<b>Denied</b>\n");

  GoTo("MainMenu");
  engine::SceneObject& row = engine_.create_object_with_transform<engine::ui::RectTransform>("Row");
  HiddenMenuAdsExtension::AddDebugModeToggle(*engine::ui::rect_of(row.transform()));
  auto* toggle = row.get_component_in_children<engine::ui::Toggle>();
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->is_on());
  // One switch has two effects: the debug mode of the SDK and the ADS log channel.
  toggle->set_is_on(true);
  EXPECT_TRUE(settings.debug_mode);
  EXPECT_TRUE(KWODebugExtensions::IsEnabled(KWODebug::ADS));
}

}  // namespace
}  // namespace KWO::testing
