/*
 * Follows an analytics event from the Log overloads and the text parser, through the name and
 * platform checks, to the subscribed sinks. The fixture adds a sink that records name and fields,
 * where absent fields and an empty field set are different results. Changing the active scene
 * produces a LogScreen event whose name handlers may alter first. Exceptions from sinks and screen
 * handlers are logged and do not stop the others, whereas a message that cannot be parsed throws
 * to the caller.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/errors.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "scene_test_support.hpp"
#include "service/core/analytics/analytics_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace KWO::testing {
namespace {

using Fields = AnalyticsManager::Fields;
using ::testing::ElementsAre;
using ::testing::Pair;

// One event as a sink received it. Equality covers the fields as well, so nullopt does not match
// an empty set.
struct Heard {
  std::string name;
  Fields fields;
  bool operator==(const Heard&) const = default;
};

// Records what reaches the sinks (the default profile is Android).
class AnalyticsTest : public ServiceTest {
 protected:
  AnalyticsTest() {
    AnalyticsManager::OnLogEvent() += sink_;
  }
  // Kept as a member because removing a handler takes the same value that was added. The lambda
  // captures only this and uses heard when it is called, so heard can be declared after it.
  AnalyticsManager::EventHandler sink_ = WithToken<void(const std::string&, const Fields&)>(
      this, [this](const std::string& name, const Fields& fields) { heard.push_back({name, fields}); });
  std::vector<Heard> heard;
};

// The field set that a bare value ends up as: one field under the name message.
Fields Message(AnalyticsValue value) { return AnalyticsFields{{"message", std::move(value)}}; }

TEST(AnalyticsFieldsTest, MessagesParseIntoTypedFieldsInOrder) {
  struct Case {
    std::string message;
    AnalyticsFields expected;
  };
  // Parts split at semicolons, then into name and value at the colon. Numbers become int or float,
  // with blanks around them ignored, so "a: 7 " gives 7. Whatever does not fit stays text:
  // 2147483647 is an int but one more is not, and neither is -5. Empty pieces drop out, so "a:" is
  // a bare part stored under message, and in "a:x:y" the y is ignored. Names and bare text keep
  // their blanks.
  const std::vector<Case> cases{
      {"level:3;time:12.5;result:win", {{"level", 3}, {"time", 12.5F}, {"result", std::string("win")}}},
      {"tutorial", {{"message", std::string("tutorial")}}},
      {" padded ", {{"message", std::string(" padded ")}}},
      {"a:1.2.3", {{"a", std::string("1.2.3")}}},
      {"a: 7 ", {{"a", 7}}},
      {"a:", {{"message", std::string("a")}}},
      {"a:-5", {{"a", std::string("-5")}}},
      {"a:2147483648", {{"a", std::string("2147483648")}}},
      {"a:2147483647", {{"a", 2147483647}}},
      {"a:.", {{"a", std::string(".")}}},
      {"a:x:y", {{"a", std::string("x")}}},
      {" a :b", {{" a ", std::string("b")}}},
      {";;", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AnalyticsManager::ConvertStringToFieldss(c.message), c.expected) << c.message;
  // Two bare parts would both need the name message, and a repeated name is refused just as in
  // "a:1;a:2".
  EXPECT_THROW(AnalyticsManager::ConvertStringToFieldss("one;two"), engine::ArgumentError);
  EXPECT_THROW(AnalyticsManager::ConvertStringToFieldss("a:1;a:2"), engine::ArgumentError);
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_THROW((AnalyticsFields{{"x", 1}, {"x", 2}}), engine::ArgumentError);
}

TEST(AnalyticsFieldsTest, FieldsPrintAsNameValuePairs) {
  const AnalyticsFields fields{{"i", 3},      {"f", 0.1F},     {"d", 2.5},   {"b", true},
                               {"n", std::monostate{}}, {"l", std::int64_t{1} << 40}, {"t", std::string("x")}};
  // Order is kept. The float prints as the short 0.1, an empty value leaves nothing after its
  // colon, and 1 shifted by 40 shows that 64-bit numbers are not cut.
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(fields), "i:3;f:0.1;d:2.5;b:True;n:;l:1099511627776;t:x");
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(std::nullopt), "");
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(AnalyticsFields{}), "");
}

TEST_F(AnalyticsTest, NamesOfOneToFortyCodePointsReachTheSinks) {
  const std::string forty(40, 'a');
  // Each character takes two bytes, so the string has 80 bytes but 40 code points. A byte count
  // would reject it.
  const std::string forty_umlauts = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "\xC3\xA4";
    return s;
  }();
  AnalyticsManager::Log(forty, std::nullopt);
  AnalyticsManager::Log(forty_umlauts, std::nullopt);
  AnalyticsManager::Log(forty + "a", std::nullopt);
  AnalyticsManager::Log("", std::nullopt);
  // Stops the test here on a mismatch, because the next lines index into heard.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].name, forty);
  EXPECT_EQ(heard[1].name, forty_umlauts);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Invalid parameter name: Param names can be 1..40 characters long!"));
}

TEST_F(AnalyticsTest, OverloadsBuildTheirFields) {
  AnalyticsManager::Log(AnalyticsEvents::Promo, std::string("shown"));
  // An empty value and an empty string both mean no fields at all, so the sink gets nullopt.
  AnalyticsManager::Log("Custom", AnalyticsValue{});
  AnalyticsManager::Log(AnalyticsEvents::Custom, std::string());
  AnalyticsManager::Log(AnalyticsEvents::LevelComplete, "level", 4);
  AnalyticsManager::LogEvent(AnalyticsEvents::DownloadFromServer, "file:a.bundle;size:12");
  AnalyticsManager::LogEvent("Notification", "");
  // Text that holds only separators is still parsed, which gives a present but empty set, unlike
  // the empty string above.
  AnalyticsManager::LogEvent("Notification", ";;");
  AnalyticsManager::LogStartApplication();
  EXPECT_THAT(heard, ElementsAre(Heard{"Promo", Message(std::string("shown"))}, Heard{"Custom", std::nullopt},
                                 Heard{"Custom", std::nullopt}, Heard{"LevelComplete", AnalyticsFields{{"level", 4}}},
                                 Heard{"DownloadFromServer", AnalyticsFields{{"file", std::string("a.bundle")}, {"size", 12}}},
                                 Heard{"Notification", std::nullopt}, Heard{"Notification", AnalyticsFields{}},
                                 Heard{"StartApplication", std::nullopt}));
  // Parsing fails before a sink is called, so the count stays at the eight events listed.
  EXPECT_THROW(AnalyticsManager::LogEvent("Custom", "x;y"), engine::ArgumentError);
  EXPECT_EQ(heard.size(), 8u);
}

TEST_F(AnalyticsTest, OnlyMobileProfilesReachTheSinks) {
  for (const engine::Platform platform : {engine::Platform::IPhonePlayer, engine::Platform::LinuxPlayer,
                                          engine::Platform::WindowsPlayer, engine::Platform::Editor}) {
    engine_.facts().set_platform(platform);
    // The platform name serves as the event name, so the one entry in heard tells which profile
    // got through. The others are dropped without an error.
    AnalyticsManager::Log(engine::enum_name(platform), std::nullopt);
  }
  EXPECT_THAT(heard, ElementsAre(Heard{"IPhonePlayer", std::nullopt}));
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
}

TEST_F(AnalyticsTest, TheEditorLogsAndRejectsBadNames) {
  engine_.facts().set_platform(engine::Platform::Editor);
  // Switched on for the log line that is checked next.
  KWODebugExtensions::SetEnabled(KWODebug::Analytics, true);
  AnalyticsManager::Log("Level", AnalyticsFields{{"n", 2}});
  EXPECT_TRUE(log_.contains("Level n:2"));
  // The editor refuses blanks, colons and dots. Colon is also what separates a name from its value
  // in the printed form.
  for (const std::string name : {"a b", "a:b", "a.b"}) {
    AnalyticsManager::Log(name, std::nullopt);
    EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Name: " + name)) << name;
  }
  // Field names go through the same check as the event name.
  AnalyticsManager::Log("Good", AnalyticsFields{{"bad field", 1}});
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Name: bad field"));
  EXPECT_TRUE(AnalyticsManager::validateParam("fine_name"));
  // A player checks only the length.
  engine_.facts().set_platform(engine::Platform::Android);
  AnalyticsManager::Log("a b", std::nullopt);
  // A single entry also proves that none of the editor events above reached the sink.
  EXPECT_THAT(heard, ElementsAre(Heard{"a b", std::nullopt}));
}

TEST_F(AnalyticsTest, AFailingSinkIsLoggedAndTheOthersStillRun) {
  const AnalyticsManager::EventHandler failing = WithToken<void(const std::string&, const Fields&)>(
      &heard, [](const std::string&, const Fields&) { throw std::runtime_error("sink down"); });
  // Taken out and added again so that the failing handler comes first. In the other order sink_
  // would have run before the throw and the test would show nothing.
  AnalyticsManager::OnLogEvent() -= sink_;
  AnalyticsManager::OnLogEvent() += failing;
  AnalyticsManager::OnLogEvent() += sink_;
  EXPECT_NO_THROW(AnalyticsManager::LogStartApplication());
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "Log Event"));
  // Unsubscribed handlers are no longer called.
  AnalyticsManager::OnLogEvent() -= failing;
  AnalyticsManager::OnLogEvent() -= sink_;
  AnalyticsManager::LogStartApplication();
  EXPECT_EQ(heard.size(), 1u);
  // Still the one exception from the first event, so the failing handler really is gone.
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 1u);
}

TEST_F(AnalyticsTest, EveryActiveSceneChangeLogsAScreen) {
  // The mode is read when the scene becomes active, so it is set before each change: 0 adds no
  // suffix, 2 turns Kitchen into Kitchen_2.
  AnalyticsManager::game_mode() = 0;
  engine::Scene map = engine_.scenes().create_scene("Map");
  engine_.scenes().set_active(map);
  AnalyticsManager::game_mode() = 2;
  engine::Scene kitchen = engine_.scenes().create_scene("Kitchen");
  engine_.scenes().set_active(kitchen);
  // A scene named None becomes active without logging a screen.
  engine::Scene none = engine_.scenes().create_scene("None");
  engine_.scenes().set_active(none);
  EXPECT_THAT(heard, ElementsAre(Heard{"LogScreen", Message(std::string("Map"))},
                                 Heard{"LogScreen", Message(std::string("Kitchen_2"))}));
}

TEST_F(AnalyticsTest, ScreenHandlersMayRenameOrSuppressTheScreen) {
  std::vector<std::string> seen;
  // The name comes in by reference and what the handler leaves in it is logged: cleared text
  // suppresses the event, other text replaces the scene name.
  AnalyticsManager::OnScreenViewLog() += WithToken<void(std::string&, engine::Scene)>(
      &seen, [&](std::string& name, engine::Scene scene) {
        seen.push_back(name + "@" + scene.name());
        if (name == "Secret") name.clear();
        if (name == "Menu") name = "MainMenu";
      });
  // Runs after the renaming handler and throws for both scenes. MainMenu is logged all the same,
  // so a later failure does not undo the rename, and two exceptions show that a cleared name does
  // not skip this handler.
  AnalyticsManager::OnScreenViewLog() += WithToken<void(std::string&, engine::Scene)>(
      &heard, [](std::string&, engine::Scene) { throw std::runtime_error("screen handler down"); });
  engine_.scenes().set_active(engine_.scenes().create_scene("Secret"));
  engine_.scenes().set_active(engine_.scenes().create_scene("Menu"));
  EXPECT_THAT(seen, ElementsAre("Secret@Secret", "Menu@Menu"));
  EXPECT_THAT(heard, ElementsAre(Heard{"LogScreen", Message(std::string("MainMenu"))}));
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 2u);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "OnScreenViewLog"));
}

// The simulated transition with offers logs its pseudo scene as a screen.
class SimulatedScreenTest : public LoaderFixture {
 protected:
  void SetUp() override {
    // The base set-up goes first, so screens logged while it runs are not recorded.
    LoaderFixture::SetUp();
    AnalyticsManager::OnLogEvent() += WithToken<void(const std::string&, const Fields&)>(
        this, [this](const std::string& name, const Fields& fields) {
          // Other events may carry no fields, so the name is tested before the optional is
          // dereferenced.
          if (name == "LogScreen") screens.push_back(AnalyticsValueText(fields->at("message")));
        });
  }
  std::vector<std::string> screens;
};

TEST_F(SimulatedScreenTest, OnlyTheOffersKindLogsItsName) {
  // Two empty actions and no name: the transition runs, but there is nothing to log as a screen.
  SceneLoaderBase::SimulateTransition(Action(), Action(), 0.F);
  RunTransition();
  EXPECT_TRUE(screens.empty());
  int changed = 0;
  // The overload with a name logs that name as the screen and runs its action once.
  SceneLoaderBase::SimulateTransition("Pause", [&] { ++changed; }, 0.F);
  RunTransition();
  EXPECT_EQ(changed, 1);
  EXPECT_THAT(screens, ElementsAre("Pause"));
}

}  // namespace
}  // namespace KWO::testing
