/*
 * Checks the order of events around an in-app review: the store page, the panel and the callback.
 * The opener and the callback write into one shared list, order_, so a single comparison proves
 * both what happened and in which order. On Android the results arrive through posted work, so a
 * test calls Launch, sees that nothing has happened yet, and then calls Step.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/app/url_opener.hpp"
#include "platform_fixture.hpp"
#include "sdk/android/review_plugin.hpp"
#include "service/content/platform_services/in_app_review.hpp"
#include "service/core/scenes/warning_panel.hpp"

namespace KWO::testing {
namespace {

using Services::InAppReview;

// Records each opened address into the test's shared order of events.
class OrderedOpener final : public engine::UrlOpener {
 public:
  explicit OrderedOpener(std::vector<std::string>& order) : order_(order) {}
  void open(const std::string& url) override { order_.push_back("open " + url); }

 private:
  std::vector<std::string>& order_;
};

class InAppReviewTest : public PlatformServiceTest {
 protected:
  InAppReviewTest() { engine_.facts().set_url_opener(std::make_unique<OrderedOpener>(order_)); }
  // The text gets a suffix if the panel is still up when the callback runs. A plain "callback" in
  // the list therefore proves that the panel was hidden first.
  Action Note(std::string text) {
    return [this, text] { order_.push_back(WarningPanel::IsShown() ? text + " (panel shown)" : text); };
  }
  static std::string MarketAddress() { return "open " + ConstSettingsMarket(); }
  static std::string ConstSettingsMarket();

  std::vector<std::string> order_;
};

std::string InAppReviewTest::ConstSettingsMarket() {
  // The equals sign and ampersand inside the referrer are percent-encoded, so the whole campaign
  // text stays one query value.
  return "market://details?id=" + std::string(GAME_IDENTIFIER) + "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dkwo_referral";
}

TEST_F(InAppReviewTest, TheEditorCallsBackInTheSameCallAndOnlyLogsTheAddress) {
  engine_.facts().set_platform(engine::Platform::Editor);
  // No Step is needed here: the callback has already run when Launch returns, and the plugin
  // registry sees no call.
  InAppReview::Launch(Note("callback"));
  EXPECT_THAT(order_, ::testing::ElementsAre("callback"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "Open URL: "));
  EXPECT_TRUE(registry_.calls().empty());
}

TEST_F(InAppReviewTest, ACompletedReviewHidesThePanelThenCallsBackOnTheNextFrame) {
  InAppReview::Launch(Note("callback"));
  // Still empty, because the callback waits for the next frame even when the review succeeds.
  EXPECT_TRUE(order_.empty());
  Step();
  EXPECT_THAT(order_, ::testing::ElementsAre("callback"));
  EXPECT_EQ(registry_.calls_of(engine::sdk::android::ReviewPlugin::kClassName, "launch").size(), 1U);
}

TEST_F(InAppReviewTest, AFailedReviewOpensTheStorePageHidesThePanelAndCallsBackInThisOrder) {
  stand_ins_.review->set_fails(true);
  InAppReview::Launch(Note("callback"));
  EXPECT_TRUE(order_.empty());
  Step();
  EXPECT_THAT(order_, ::testing::ElementsAre(MarketAddress(), "callback"));
}

TEST_F(InAppReviewTest, AMissingBridgeTakesTheFailedPathAndLogsIt) {
  // With the class gone the call itself fails. The outcome for the player is the same as for a
  // failed review, plus a logged exception.
  registry_.remove_class(engine::sdk::android::ReviewPlugin::kClassName);
  InAppReview::Launch(Note("callback"));
  Step();
  EXPECT_THAT(order_, ::testing::ElementsAre(MarketAddress(), "callback"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "Launch In-App review failed"));
}

TEST_F(InAppReviewTest, CallbacksFromThePluginThreadArePostedToTheMainThread) {
  stand_ins_.review->set_fails(true);
  stand_ins_.review->delivery().set_mode(engine::android::DeliveryMode::Worker);
  stand_ins_.review->delivery().set_delay(std::chrono::milliseconds(1));
  const std::thread::id main_thread = std::this_thread::get_id();
  std::thread::id callback_thread;
  InAppReview::Launch([&] { callback_thread = std::this_thread::get_id(); });
  // Waiting until the worker is idle comes first, so that the empty thread id below means the
  // callback is queued for the main thread and not merely late.
  ASSERT_TRUE(stand_ins_.review->delivery().wait_until_idle(std::chrono::seconds(5)));
  EXPECT_EQ(callback_thread, std::thread::id());
  Step();
  EXPECT_EQ(callback_thread, main_thread);
  // This callback records only its thread, so the store page is the single entry.
  EXPECT_THAT(order_, ::testing::ElementsAre(MarketAddress()));
}

}  // namespace
}  // namespace KWO::testing
