/*
 * Checks how ad impressions turn into revenue level events. A test boots the engine, serves named
 * thresholds as a remote value and feeds impressions to RevenueLevelAnalytics, while a sink on the
 * log event collects what is sent. An impression settles the highest remaining threshold it
 * reaches, which is then dropped and flagged in the preferences, so a later impression can settle
 * a lower one. Booting has to come before the levels, and preferences from an earlier run go in
 * between.
 */
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/prefs/preference_store.hpp"
#include "sdk/analytics/remote_config.hpp"
#include "service/content/ads/revenue_level_analytics.hpp"
#include "service/content/content_fixture.hpp"
#include "service/content/remote_config/remote_config.hpp"
#include "service/core/analytics/analytics_manager.hpp"

namespace KWO::testing {
namespace {

using ADS::RevenueLevelAnalytics;
using engine::sdk::ads::ImpressionMeta;
using ::testing::ElementsAre;

struct Sent {
  std::string name;
  double value = 0;
  bool operator==(const Sent&) const = default;
};

// The levels over the stand-in's remote values, with the analytics events
// heard by a sink.
class RevenueLevelTest : public ContentServiceTest {
 protected:
  void Start(nlohmann::json levels, engine::Platform platform = engine::Platform::Android) {
    Boot(platform);
    Levels(std::move(levels));
  }
  // Hands the levels to the stand-in and lets them arrive.
  void Levels(nlohmann::json levels) {
    AnalyticsManager::OnLogEvent() += sink_;
    engine::sdk::analytics::RemoteConfig::default_instance().set_server_values(
        {{"KWOAds" + RevenueLevelAnalytics::GetRevenueLevelKey() + "Level", std::move(levels)}});
    RevenueLevelAnalytics::Init();
    const Services::RemoteConfig::IService& service = Services::RemoteConfig::GetService();
    // Polls for up to 5000 sleeps of 1 ms, about five seconds, and falls through without failing,
    // so levels that never arrive show up in the test's own expectations.
    for (int i = 0; i < 5000 && !service.isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frames(1);
  }
  static void Impression(std::int64_t depth, double revenue = 0.5) {
    RevenueLevelAnalytics::Collect(ImpressionMeta{.network_name = "net", .creative_id = "", .lifetime_revenue = revenue, .impression_depth = depth});
  }

  std::vector<Sent> sent;
  AnalyticsManager::EventHandler sink_ = WithToken<void(const std::string&, const AnalyticsManager::Fields&)>(
      this, [this](const std::string& name, const AnalyticsManager::Fields& fields) {
        ASSERT_TRUE(fields);
        EXPECT_EQ(std::get<std::string>(fields->at("currency")), "USD");
        sent.push_back({name, std::get<double>(fields->at("value"))});
      });
};

TEST_F(RevenueLevelTest, EachImpressionSettlesTheHighestLevelReachedOnce) {
  Start({{"level_a", 1}, {"level_c", 10}, {"level_b", 5.0}, {"text", "7"}, {"flag", true}});
  // 7 passes both 1 and 5.0 but not 10, so level_b goes first; at 8 only level_a is left to
  // settle, and at 9 nothing is.
  Impression(7, 0.25);
  EXPECT_THAT(sent, ElementsAre(Sent{"level_b", 0.25}));
  Impression(8, 0.5);
  EXPECT_THAT(sent, ElementsAre(Sent{"level_b", 0.25}, Sent{"level_a", 0.5}));
  Impression(9);
  EXPECT_EQ(sent.size(), 2u);
  Impression(10, 1.5);
  EXPECT_THAT(sent, ElementsAre(Sent{"level_b", 0.25}, Sent{"level_a", 0.5}, Sent{"level_c", 1.5}));
  EXPECT_TRUE(RevenueLevelAnalytics::Config()->empty());
}

TEST_F(RevenueLevelTest, ALevelFlaggedInAnEarlierRunIsRemovedSilently) {
  Boot();
  // Set before the levels arrive. Depth 3 reaches level_b first, whose flag makes it drop without
  // an event; the second impression then finds level_a.
  engine_.prefs().set_int("kwoAdsAnalyticlevel_b", 1);
  Levels({{"level_a", 1}, {"level_b", 2}});
  Impression(3);
  EXPECT_TRUE(sent.empty());
  Impression(3);
  EXPECT_THAT(sent, ElementsAre(Sent{"level_a", 0.5}));
}

TEST_F(RevenueLevelTest, OnlyIntegersWithinInt64AndDoublesAreThresholds) {
  // 18446744073709551615 is 2^64 - 1, above the int64 limit, so it is dropped. The expected order,
  // 0.5 before -3, runs from the highest threshold down.
  Start(nlohmann::json::parse(R"({"huge": 18446744073709551615, "negative": -3, "text": "1", "flag": false,
                                  "nested": {"a": 1}, "small": 0.5})"));
  ASSERT_TRUE(RevenueLevelAnalytics::Config());
  std::vector<std::string> names;
  for (const auto& level : *RevenueLevelAnalytics::Config()) names.push_back(level.first);
  EXPECT_THAT(names, ElementsAre("small", "negative"));
}

TEST_F(RevenueLevelTest, ImpressionsBeforeTheRemoteValuesSendNothing) {
  Boot();
  AnalyticsManager::OnLogEvent() += sink_;
  Impression(100);
  RevenueLevelAnalytics::Collect(std::nullopt);
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(RevenueLevelAnalytics::Config());
}

TEST_F(RevenueLevelTest, IPhoneMeasuresTheLifetimeRevenue) {
  Start({{"revenue_low", 0.01}, {"revenue_high", 0.1}}, engine::Platform::IPhonePlayer);
  EXPECT_EQ(RevenueLevelAnalytics::GetRevenueLevelKey(), "Revenue");
  // A depth of 1000 would pass both thresholds; the revenue of 0.05 passes only 0.01.
  Impression(1000, 0.05);
  EXPECT_THAT(sent, ElementsAre(Sent{"revenue_low", 0.05}));
}

// The flag reaches the file at the next frame, so a killed app does not send
// the level again.
TEST_F(RevenueLevelTest, TheFlagIsSavedAtTheNextFrame) {
  Start({{"level_a", 1}});
  Impression(1);
  const std::string path = engine_.prefs().path();
  // A second store opened on the same path shows what is on disk, not the values the engine holds
  // in memory.
  EXPECT_EQ(engine::PreferenceStore(path).get_int("kwoAdsAnalyticlevel_a", 0), 0);
  Frames(1);
  EXPECT_EQ(engine::PreferenceStore(path).get_int("kwoAdsAnalyticlevel_a", 0), 1);
}

}  // namespace
}  // namespace KWO::testing
