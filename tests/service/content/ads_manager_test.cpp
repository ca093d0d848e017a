/*
 * Drives the ads manager through scripted ad shows and checks the order in which the fullscreen
 * flag, the manager's events and the caller's own callbacks arrive. A typical test boots with a
 * manager, marks an ad type ready, scripts how its next show ends, requests the ad and runs frames
 * until the outcome has been delivered. Flag changes, events and callbacks all land in the one
 * list heard, so a single comparison covers both what ran and in which order. Listen starts that
 * recording, and the place where a test calls it decides which events it sees.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ads_fixture.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "engine/prefs/preference_store.hpp"

namespace KWO::testing {
namespace {

using AdType = AdsManager::AdType;
using engine::sdk::ads::ShowScript;
using ::testing::ElementsAre;

// Records the fullscreen flag's changes and the manager's events in order.
class AdsManagerTest : public AdsTest {
 protected:
  void Listen() {
    AdsInterop::OnFullscreenAdVisibilityChanged() +=
        WithToken<void(bool)>(this, [this](bool v) { heard.push_back(v ? "flag true" : "flag false"); });
    AdsManager::OnInterstitialShown() += WithToken<void()>(this, [this] { heard.push_back("inter shown"); });
    AdsManager::OnInterstitialClosed() += WithToken<void()>(this, [this] { heard.push_back("inter closed"); });
    AdsManager::OnRewardedShown() += WithToken<void()>(this, [this] { heard.push_back("reward shown"); });
    AdsManager::OnRewardedComplete() += WithToken<void()>(this, [this] { heard.push_back("reward complete"); });
    AdsManager::OnRewardedClosed() += WithToken<void()>(this, [this] { heard.push_back("reward closed"); });
  }
  // Makes a caller's callback that writes its label into heard, so its place among the manager's
  // events can be checked too.
  Action Record(std::string what) {
    return WithToken<void()>(this, [this, what] { heard.push_back(what); });
  }
  std::vector<std::string> heard;
};

TEST_F(AdsManagerTest, ShowInternalRefusals) {
  BootWithManager();
  Listen();
  // A banner is refused here even though a manager exists, while a missing manager is refused with
  // an error in the log.
  EXPECT_FALSE(AdsManager::ShowInternal(AdType::Banner, &Main()));
  EXPECT_FALSE(AdsManager::ShowInternal(AdType::Interstitial, nullptr));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Show Interstitial failed: Ads Manager bridge not created"));

  // A disabled type is refused before the flag or an event changes, so heard stays empty.
  Main().set_enabled(AdType::Interstitial, false);
  EXPECT_FALSE(AdsManager::ShowInternal(AdType::Interstitial, &Main()));
  EXPECT_TRUE(heard.empty());

  Main().set_enabled(AdType::Interstitial, true);
  Main().set_ready(AdType::Interstitial);
  // Holding the interstitial open keeps the fullscreen flag raised for the rewarded request that
  // follows.
  Main().script_next_show(AdType::Interstitial, ShowScript::HoldOpen);
  EXPECT_TRUE(AdsManager::ShowInternal(AdType::Interstitial, &Main()));
  EXPECT_THAT(heard, ElementsAre("flag true", "inter shown"));
  // The result is true although no second ad appears: the request only logs an error, and heard
  // keeps its two entries.
  EXPECT_TRUE(AdsManager::ShowInternal(AdType::Rewarded, &Main()));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Show Rewarded failed: Fullscreen Ad already visible"));
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AdsManagerTest, ADisabledRewardedFormatFakesCompletionAndClose) {
  BootWithManager();
  Listen();
  // Rewarded is left out of the enabled types. The request still succeeds and the player gets the
  // reward, but no ad appears, so neither "flag true" nor "reward shown" is heard.
  AdsInterop::enabledAds(ADS::AdTypeFlags::Small | ADS::AdTypeFlags::Interstitial);
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Record("ok"), Record("fail")));
  Frames(1);
  EXPECT_THAT(heard, ElementsAre("ok", "reward complete", "reward closed", "flag false"));
}

TEST_F(AdsManagerTest, BeforeCreationRequestsEndOnTheNextFrame) {
  Boot();
  Listen();
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::BottomCenter);
  EXPECT_EQ(AdsManager::GetBannerSizeInPX(), engine::Vector2(0, 0));
  AdsManager::ShowInterstitial();
  // The rewarded request returns false, yet its fail callback still runs, one frame later. Callers
  // must not treat the false result as the end of the request.
  EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(Record("ok"), Record("fail")));
  EXPECT_TRUE(heard.empty());
  Frames(1);
  // The two requests end in the order they were made, and each one closes with its own "flag
  // false".
  EXPECT_THAT(heard, ElementsAre("inter closed", "flag false", "fail", "reward closed", "flag false"));
}

TEST_F(AdsManagerTest, TheManagerIsCreatedAfterFiveScaledSecondsOrAtOnceInTheEditor) {
  Boot();
  AdsManager::AwakeManager();
  // Ten seconds' worth of frames pass at time scale 0 without moving the delay, which shows that
  // it counts scaled time.
  engine_.time().set_time_scale(0);
  Frames(100);
  EXPECT_EQ(AdsManager::current(), nullptr);
  engine_.time().set_time_scale(1);
  // At 0.1 s a frame, 49 frames reach 4.9 s, just short of the delay, and two more reach 5.1 s.
  // Checking on both sides avoids depending on rounding at exactly 5 s.
  Frames(49);
  EXPECT_EQ(AdsManager::current(), nullptr);
  Frames(2);
  EXPECT_NE(AdsManager::current(), nullptr);
}

TEST_F(AdsManagerTest, TheEditorCreatesTheManagerAtOnce) {
  Boot(engine::Platform::Editor);
  AdsManager::AwakeManager();
  EXPECT_NE(AdsManager::current(), nullptr);
}

// One scripted ending of a rewarded ad, with the full list of entries that heard must hold
// afterwards.
struct RewardedCase {
  const char* name;
  ShowScript script;
  std::vector<std::string> expected;
};

class RewardedOutcomeTest : public AdsManagerTest, public ::testing::WithParamInterface<RewardedCase> {};

// Exactly one of the caller's lists runs.
TEST_P(RewardedOutcomeTest, OneListRuns) {
  BootWithManager();
  Main().set_ready(AdType::Rewarded);
  Main().script_next_show(AdType::Rewarded, GetParam().script, {.code = 3, .message = "broken", .name = "Broken"});
  Listen();
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Record("ok"), Record("fail")));
  Frames(80);
  EXPECT_EQ(heard, GetParam().expected);
  EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

// The reward comes only from a show that runs to its end. Closing early runs the fail callback
// before the close event, with the flag falling last; a failure to show drops the flag first, then
// runs fail and the close event. "reward shown" is heard in the failing case too, so that event
// alone does not prove that an ad was on screen.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RewardedOutcomeTest,
    ::testing::Values(RewardedCase{"Default", ShowScript::Default,
                                   {"flag true", "reward shown", "ok", "reward complete", "reward closed", "flag false"}},
                      RewardedCase{"CloseEarly", ShowScript::CloseEarly,
                                   {"flag true", "reward shown", "fail", "reward closed", "flag false"}},
                      RewardedCase{"FailToShow", ShowScript::FailToShow,
                                   {"flag true", "reward shown", "flag false", "fail", "reward closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, InterstitialFailureClearsTheFlagBeforeTheCloseAndACloseRaisesItFirst) {
  BootWithManager();
  Listen();
  Main().set_ready(AdType::Interstitial);
  Main().script_next_show(AdType::Interstitial, ShowScript::FailToShow, {.code = 1, .message = "x", .name = "X"});
  AdsManager::ShowInterstitial();
  Frames(5);
  Main().set_ready(AdType::Interstitial);
  // The script covered only the show before, so this one takes its normal course and closes by
  // itself within the 80 frames. Its close event comes before the flag falls, the reverse of the
  // failed show.
  AdsManager::ShowInterstitial();
  Frames(80);
  EXPECT_THAT(heard, ElementsAre("flag true", "inter shown", "flag false", "inter closed", "flag true", "inter shown",
                                 "inter closed", "flag false"));
}

// A rewarded request joining an interstitial on screen gets no reward: it
// fails when that interstitial closes.
TEST_F(AdsManagerTest, ARewardedRequestJoiningAnInterstitialFailsAtItsClose) {
  BootWithManager();
  Main().set_ready(AdType::Interstitial);
  Main().script_next_show(AdType::Interstitial, ShowScript::HoldOpen);
  AdsManager::ShowInterstitial();
  Frames(2);
  // Listening starts once the interstitial is up, so heard begins with its close.
  Listen();
  // True here means that the request was taken on, not that a rewarded ad will be shown.
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Record("ok"), Record("fail")));
  Main().close_now();
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("inter closed", "flag false", "fail"));
  // A later rewarded ad runs only its own lists.
  heard.clear();
  Main().set_ready(AdType::Rewarded);
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Record("ok2"), Record("fail2")));
  Frames(80);
  EXPECT_THAT(heard, ::testing::Contains("ok2"));
  // Had the first request's callbacks been kept, this later reward would have run "ok" as well.
  EXPECT_THAT(heard, ::testing::Not(::testing::Contains("ok")));
}

TEST_F(AdsManagerTest, ShowInterstitialDuringARewardedAdOnlyLogs) {
  BootWithManager();
  Main().set_ready(AdType::Rewarded);
  Main().script_next_show(AdType::Rewarded, ShowScript::HoldOpen);
  EXPECT_TRUE(AdsManager::ShowRewardedVideoAd());
  Listen();
  AdsManager::ShowInterstitial();
  Frames(2);
  // Unlike an interstitial asked for before the manager exists, a refused one raises no close
  // event, so code that waits for that event gets none.
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Show Interstitial failed: Fullscreen Ad already visible"));
}

TEST_F(AdsManagerTest, ADesktopProfileLogsNotSupportedAndCreatesNoManager) {
  Boot(engine::Platform::LinuxPlayer);
  AdsManager::CreateManager();
  EXPECT_EQ(AdsManager::current(), nullptr);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 1u);
}

TEST_F(AdsManagerTest, AFailingBuildLogsInitialization) {
  Boot();
  Sdk().make_build_throw(engine::sdk::ads::AdsSdk::BuildFailure::Other);
  AdsManager::CreateManager();
  // The exception is caught and logged during creation, and no half-built manager is left as the
  // current one.
  EXPECT_EQ(AdsManager::current(), nullptr);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "Initialization"));
}

TEST_F(AdsManagerTest, CreationSetsUpExtrasBannerSizeAndPromo) {
  // Each consent value gets its own engine, so a manager made in one round cannot carry over into
  // the next. Only Denied turns tracking off; Undefined counts as Accepted.
  for (const auto& [consent, tracking] : {std::pair{engine::sdk::ads::Consent::Denied, "0"},
                                         std::pair{engine::sdk::ads::Consent::Accepted, "1"},
                                         std::pair{engine::sdk::ads::Consent::Undefined, "1"}}) {
    engine::Engine engine(ContentConfig("loader", data_.path()));
    engine.scenes().set_content_loader(scenes_);
    StartupHookTable hooks;
    InstallServiceCore(engine, hooks);
    engine.step();
    auto& sdk = engine.module_state<engine::sdk::ads::AdsSdk>();
    // Consent has to be set before the manager is created, because the extras are checked right
    // after creation.
    sdk.settings().consent = consent;
    AdsManager::CreateManager();
    ASSERT_NE(AdsManager::current(), nullptr);
    EXPECT_EQ(AdsManager::current()->extras().at("network.advertiser_tracking"), tracking);
    EXPECT_EQ(AdsManager::current()->extras().at("network.data_processing_options"), "LDU");
    EXPECT_EQ(sdk.preset().banner_size, engine::sdk::ads::BannerSize::None);
    ASSERT_NE(AdsManager::promo(), nullptr);
    EXPECT_TRUE(AdsManager::promo()->extras().empty());
    EXPECT_FALSE(AdsManager::promo()->is_enabled(AdType::Rewarded));
  }
}

TEST_F(AdsManagerTest, NoPromoManagerWithOneManagerIdOrWithoutInterstitials) {
  Boot();
  // With a single id there is none left for a promo manager, and the banner keeps its 320 by 50
  // size instead of None.
  Sdk().preset().manager_ids = {"main"};
  AdsManager::CreateManager();
  ASSERT_NE(AdsManager::current(), nullptr);
  EXPECT_EQ(AdsManager::promo(), nullptr);
  EXPECT_EQ(AdsManager::GetBannerSizeInPX(), engine::Vector2(320, 50));
}

TEST_F(AdsManagerTest, EnabledTypesReachTheManager) {
  BootWithManager();
  // The flags replace the whole set of enabled types: naming only Interstitial switches Banner and
  // Rewarded off.
  AdsInterop::enabledAds(ADS::AdTypeFlags::Interstitial);
  EXPECT_FALSE(Main().is_enabled(AdType::Banner));
  EXPECT_TRUE(Main().is_enabled(AdType::Interstitial));
  EXPECT_FALSE(Main().is_enabled(AdType::Rewarded));
  EXPECT_TRUE(log_.contains("Call Enabled Ads Changed to Interstitial"));
  AdsInterop::muteSounds(true);
  EXPECT_TRUE(Sdk().settings().muted_ad_sounds);
}

TEST_F(AdsManagerTest, AnImpressionRecordsItsNetworkAndIsSavedAtTheNextFrame) {
  BootWithManager();
  Main().fire_impression(AdType::Interstitial, {.network_name = "net", .creative_id = "c1"});
  // An empty creative id leaves out the brackets, giving "net" rather than "net()".
  Main().fire_impression(AdType::Rewarded, {.network_name = "net", .creative_id = ""});
  Frames(1);
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Interstitial), "net(c1)");
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Rewarded), "net");
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Banner), "");
  Frames(1);
  // A second store opened on the same path reads what was saved to disk, not the values the
  // running engine holds in memory.
  EXPECT_EQ(engine::PreferenceStore(engine_.prefs().path()).get_string("LastActiveNetworkInterstitial"), "net(c1)");
}

}  // namespace
}  // namespace KWO::testing
