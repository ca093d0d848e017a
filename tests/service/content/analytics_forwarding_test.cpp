/*
 * Sends the same events to two analytics sinks and compares what each of them records. The service
 * sink renames screen events, samples them by a remote factor and shortens names and texts; the
 * engine sink does not sample and passes names and texts on unshortened. Send calls both sinks
 * directly, while the last test subscribes them and goes through AnalyticsManager. Remote values
 * must be loaded, and the sampling choice refreshed, before a changed factor has an effect.
 */
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "audio_fixture.hpp"
#include "engine/analytics/engine_analytics.hpp"
#include "engine/analytics/remote_settings.hpp"
#include "sdk/analytics/analytics_service.hpp"
#include "service/content/analytics/analytics_engine_log.hpp"
#include "service/content/analytics/analytics_service_log.hpp"
#include "service/core/analytics/analytics_manager.hpp"

namespace KWO::testing {
namespace {

using AnalyticsLog::AnalyticsEngineLog;
using AnalyticsLog::AnalyticsServiceLog;
using engine::analytics::EngineAnalytics;
using engine::sdk::analytics::AnalyticsService;
using engine::sdk::analytics::Parameter;

class AnalyticsForwardingTest : public AudioServiceTest {
 protected:
  // Remote settings read from a file holding `json`, updated once.
  void RemoteValues(const std::string& json) {
    const std::string path = data_.path() + "/remote.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // settings read it.
    std::ofstream(path) << json;
    if (remote_) {
      // The settings object is created once per engine; later calls rewrite its file and ask for a
      // new read.
      remote_->force_update();
    } else {
      remote_ = &engine_.emplace_module_state<engine::analytics::RemoteSettings>(path);
    }
    Step();
  }
  // Both sinks hear the event.
  static void Send(const std::string& name, const std::optional<AnalyticsFields>& fields) {
    AnalyticsServiceLog::Log(name, fields);
    AnalyticsEngineLog::Log(name, fields);
  }
  const std::vector<engine::sdk::analytics::LoggedEvent>& ServiceEvents() {
    return engine_.module_state<AnalyticsService>().events();
  }
  const std::vector<engine::analytics::CustomEvent>& EngineEvents() {
    return engine_.module_state<EngineAnalytics>().events();
  }

  // Null until the first RemoteValues call; the object itself lives in the engine's module state.
  engine::analytics::RemoteSettings* remote_ = nullptr;
};

// The two bounds say how many of 1000 seeded draws may choose to collect screen views. An empty
// factor leaves the key out of the remote file.
struct FactorCase {
  const char* name;
  std::optional<int> factor;
  int expected_collecting_runs_min;
  int expected_collecting_runs_max;
};

class ScreenViewSamplingTest : public AnalyticsForwardingTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(ScreenViewSamplingTest, TheRemoteFactorSetsTheChanceOfReportingScreenViews) {
  const FactorCase& c = GetParam();
  // The key starts with the bytes D0 A1 instead of an ASCII letter, so typing it by hand can give
  // a key that looks the same but does not match.
  RemoteValues(c.factor ? "{\"\xD0\xA1uttingScreenViewEvent\": " + std::to_string(*c.factor) + "}" : "{}");
  EXPECT_TRUE(AnalyticsServiceLog::CollectScreenView());  // before the first draw
  int collecting = 0;
  // Seeding before each draw makes the total the same on every run, so the bounds cannot fail by
  // chance.
  for (std::uint64_t seed = 0; seed < 1000; ++seed) {
    engine_.random().seed(seed);
    AnalyticsServiceLog::RefreshCollectScreenViewEvent();
    collecting += AnalyticsServiceLog::CollectScreenView() ? 1 : 0;
  }
  EXPECT_GE(collecting, c.expected_collecting_runs_min);
  EXPECT_LE(collecting, c.expected_collecting_runs_max);
}

// Without a remote factor about one draw in ten collects, hence 60 to 140 of 1000. Zero and
// negative factors act like 1 and collect on each draw.
INSTANTIATE_TEST_SUITE_P(Factors, ScreenViewSamplingTest,
                         ::testing::Values(FactorCase{"Absent", std::nullopt, 60, 140},
                                           FactorCase{"One", 1, 1000, 1000}, FactorCase{"Zero", 0, 1000, 1000},
                                           FactorCase{"Negative", -3, 1000, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsForwardingTest, AScreenEventIsAScreenViewWhenCollectedAndPlainWithoutFields) {
  RemoteValues("{\"\xD0\xA1uttingScreenViewEvent\": 1}");
  AnalyticsServiceLog::RefreshCollectScreenViewEvent();
  Send("LogScreen", AnalyticsFields{{"message", std::string("MainMenu")}, {"level", std::int32_t{3}}});
  Send("LogScreen", AnalyticsFields{});
  ASSERT_EQ(ServiceEvents().size(), 2U);
  EXPECT_EQ(ServiceEvents()[0].name, "screen_view");
  // The "message" field becomes "screen_name" behind an added "screen_class", and the 32-bit level
  // is widened to 64 bits.
  EXPECT_THAT(ServiceEvents()[0].parameters,
              ::testing::ElementsAre(Parameter{"screen_class", std::string("game.scene")},
                                     Parameter{"screen_name", std::string("MainMenu")},
                                     Parameter{"level", std::int64_t{3}}));
  EXPECT_EQ(ServiceEvents()[1].name, "LogScreen");
  EXPECT_TRUE(ServiceEvents()[1].parameters.empty());
  ASSERT_EQ(EngineEvents().size(), 2U);
  // The engine's sink keeps only the screen name here and drops the level.
  EXPECT_THAT(EngineEvents()[0].fields,
              ::testing::ElementsAre(engine::analytics::Field{"screen", std::string("MainMenu")}));

  RemoteValues("{\"\xD0\xA1uttingScreenViewEvent\": 1000000}");
  engine_.random().seed(1);
  AnalyticsServiceLog::RefreshCollectScreenViewEvent();
  // The rest of the test makes sense only if this seed's draw chose not to collect, so it stops
  // here otherwise.
  ASSERT_FALSE(AnalyticsServiceLog::CollectScreenView());
  Send("LogScreen", AnalyticsFields{{"message", std::string("Map")}});
  Send("LogScreen", AnalyticsFields{});
  // Of the two new events the service drops the one naming a screen and keeps the one without
  // fields: 2 + 1 = 3.
  EXPECT_EQ(ServiceEvents().size(), 3U);
  EXPECT_EQ(ServiceEvents().back().name, "LogScreen");
  EXPECT_EQ(EngineEvents().size(), 4U);  // the engine's analytics does not sample
}

TEST_F(AnalyticsForwardingTest, NamesAreCutForTheServiceOnlyAndTextsAreTrimmedThenCut) {
  const std::string name(41, 'e');
  // Three spaces and 120 letters: trimming first leaves 100 letters after the cut, while cutting
  // first would leave only 97.
  const std::string text = "   " + std::string(120, 'x');
  Send(name, AnalyticsFields{{"text", text}, {"ratio", 2.5F}, {"share", 0.25}});
  ASSERT_EQ(ServiceEvents().size(), 1U);
  EXPECT_EQ(ServiceEvents()[0].name, std::string(40, 'e'));
  EXPECT_THAT(ServiceEvents()[0].parameters,
              ::testing::ElementsAre(Parameter{"text", std::string(100, 'x')}, Parameter{"ratio", 2.5},
                                     Parameter{"share", 0.25}));
  // A field without a value reaches the service as the integer 0.
  EXPECT_EQ(AnalyticsServiceLog::GetParameter("none", std::monostate{}), (Parameter{"none", std::int64_t{0}}));
  ASSERT_EQ(EngineEvents().size(), 1U);
  EXPECT_EQ(EngineEvents()[0].name, name);
  // The engine's sink keeps the leading spaces and the full length. A float stays a float, but a
  // double is turned into text.
  EXPECT_EQ(EngineEvents()[0].fields[0].value, engine::analytics::FieldValue(text));
  EXPECT_EQ(EngineEvents()[0].fields[1].value, engine::analytics::FieldValue(2.5F));
  EXPECT_EQ(EngineEvents()[0].fields[2].value, engine::analytics::FieldValue(std::string("0.25")));
}

TEST_F(AnalyticsForwardingTest, AFailureInOneSinkIsLoggedThereAndSendsNothingFromIt) {
  Send("LogScreen", AnalyticsFields{{"level", std::int32_t{1}}});  // no "message"
  EXPECT_TRUE(ServiceEvents().empty());
  EXPECT_TRUE(EngineEvents().empty());
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "AnalyticsEngineLog"));

  // 3,000,000,000 is above the 32-bit limit of 2,147,483,647. The service's sink fails on it,
  // while the engine's sink sends it as text.
  Send("Big", AnalyticsFields{{"count", std::int64_t{3'000'000'000}}});
  EXPECT_TRUE(ServiceEvents().empty());
  ASSERT_EQ(EngineEvents().size(), 1U);
  EXPECT_EQ(EngineEvents()[0].fields[0].value, engine::analytics::FieldValue(std::string("3000000000")));
  // Two exceptions come from the event without a message, one per sink, and one from the big
  // count.
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 3U);
}

TEST_F(AnalyticsForwardingTest, SubscribingTwiceLeavesEachSinkOnceAndIPhoneLimitsTracking) {
  // The platform is set before subscribing, so the tracking limits are already due when the sinks
  // subscribe.
  engine_.facts().set_platform(engine::Platform::IPhonePlayer);
  for (int i = 0; i < 2; ++i) {
    AnalyticsEngineLog::Subscrbe();
    AnalyticsServiceLog::Subscribe();
  }
  EXPECT_EQ(AnalyticsManager::OnLogEvent().Snapshot()->size(), 2U);
  EXPECT_TRUE(engine_.module_state<EngineAnalytics>().limit_user_tracking());
  EXPECT_FALSE(engine_.module_state<EngineAnalytics>().device_stats_enabled());
  EXPECT_TRUE(log_.contains("AnalyticsServiceLog subscribed"));
  // One event through the manager must reach each sink once; a doubled subscription would show up
  // as two events.
  AnalyticsManager::Log("Custom", AnalyticsManager::Fields{});
  EXPECT_EQ(ServiceEvents().size(), 1U);
  EXPECT_EQ(EngineEvents().size(), 1U);
}

}  // namespace
}  // namespace KWO::testing
