/*
 * Sends three events through an AnalyticsService that writes to a temporary folder, then compares
 * its in-memory list with the text of the file. Parameters must come out in both places in the
 * order given and with their own types. The path is passed as a callable, and the log capture is
 * in place before the service so that its warnings can be counted.
 */
#include "sdk/analytics/analytics_service.hpp"

#include <gtest/gtest.h>

#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine::sdk::analytics {
namespace {

TEST(AnalyticsServiceTest, EventsKeepParameterOrderAndTypesInMemoryAndInTheFile) {
  test_support::TempFolder folder;
  LogCapture log;
  AnalyticsService service([&] { return folder / "sdk/analytics.jsonl"; });
  service.log_event(kEventScreenView, {{std::string(kParameterScreenClass), std::string("game.scene")},
                                       {std::string(kParameterScreenName), std::string("Map")}});
  // 3000000000 does not fit in 32 bits, so it shows that the integer stays an int64 next to a
  // double.
  service.log_event("level_complete", {{"value", std::int64_t{3000000000}}, {"revenue", 2.5}});
  // The 41-character name is stored uncut, and the three calls together give exactly one warning.
  service.log_event(std::string(41, 'x'));

  ASSERT_EQ(service.events().size(), 3u);
  EXPECT_EQ(service.events()[1], (LoggedEvent{"level_complete", {{"value", std::int64_t{3000000000}}, {"revenue", 2.5}}}));
  EXPECT_EQ(service.events()[2].name.size(), 41u);
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
  const auto text = fs::read_text(folder / "sdk/analytics.jsonl");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find(R"({"call":"logEvent","name":"screen_view","fields":[{"key":"screen_class","type":"string",)"
                       R"("value":"game.scene"},{"key":"screen_name","type":"string","value":"Map"}]})"),
            std::string::npos);
  EXPECT_NE(text->find(R"({"key":"value","type":"int64","value":3000000000},{"key":"revenue","type":"double",)"
                       R"("value":2.5})"),
            std::string::npos);
}

}  // namespace
}  // namespace engine::sdk::analytics
