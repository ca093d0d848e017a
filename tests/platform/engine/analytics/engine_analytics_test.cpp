/*
 * Sends events and settings calls to EngineAnalytics and checks the three places they show up: the
 * in-memory event list, the JSON lines file and the log. The file path is supplied by a callable.
 */
#include "engine/analytics/engine_analytics.hpp"

#include <gtest/gtest.h>

#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine::analytics {
namespace {

TEST(EngineAnalyticsTest, RecordsEventsWithFieldsInOrderAndTypeAndAppendsJsonLines) {
  test_support::TempFolder folder;
  // The data subfolder is not created by the test, so the writer has to cope with its absence.
  const std::string file = folder / "data/engine_analytics.jsonl";
  LogCapture log;
  EngineAnalytics analytics([&] { return file; });

  analytics.custom_event("LogScreen", {{"message", std::string("Map")}, {"level", 3}, {"value", 2.5f}});
  analytics.custom_event("start");
  analytics.set_limit_user_tracking(true);
  analytics.set_device_stats_enabled(false);

  const std::vector<CustomEvent> expected{
      {"LogScreen", {{"message", std::string("Map")}, {"level", 3}, {"value", 2.5f}}}, {"start", {}}};
  // The list holds the two custom events alone, while the file below gets four lines, as the two
  // settings calls are written there too.
  EXPECT_EQ(analytics.events(), expected);
  // The value must stay a float in the variant, since the file names the type beside the value.
  EXPECT_TRUE(std::holds_alternative<float>(analytics.events()[0].fields[2].value));
  EXPECT_TRUE(analytics.limit_user_tracking());
  EXPECT_FALSE(analytics.device_stats_enabled());
  EXPECT_EQ(fs::read_text(file),
            R"({"call":"customEvent","name":"LogScreen","fields":[{"key":"message","type":"string","value":"Map"},)"
            R"({"key":"level","type":"int32","value":3},{"key":"value","type":"float","value":2.5}]})"
            "\n"
            R"({"call":"customEvent","name":"start","fields":[]})"
            "\n"
            R"({"call":"setLimitUserTracking","value":true})"
            "\n"
            R"({"call":"setDeviceStatsEnabled","value":false})"
            "\n");
  EXPECT_TRUE(log.contains(LogLevel::Info, "LogScreen"));
  EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

TEST(EngineAnalyticsTest, InvalidNamesAreRecordedAsGivenWithAWarning) {
  test_support::TempFolder folder;
  LogCapture log;
  EngineAnalytics analytics([&] { return folder / "events.jsonl"; });
  const std::string long_name(41, 'a');
  for (const std::string& name : {long_name, std::string("with space"), std::string()}) {
    // Clearing per round makes the count exact: one warning for the overlong name, one for the
    // space, one for the empty name.
    log.clear();
    analytics.custom_event(name);
    EXPECT_EQ(analytics.events().back().name, name);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u) << name;
  }
}

}  // namespace
}  // namespace engine::analytics
