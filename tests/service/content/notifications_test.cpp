#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/prefs/preference_store.hpp"
#include "engine/time/time_zone.hpp"
#include "engine/time/timestamp.hpp"
#include "engine/time/wall_clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "platform_fixture.hpp"
#include "sdk/android/notification_plugin.hpp"
#include "service/content/notifications/android_notification.hpp"
#include "service/content/notifications/native_notifications.hpp"
#include "service/content/notifications/notification_builder.hpp"
#include "service/core/container/service_container.hpp"

namespace KWO::testing {
namespace {

using Builder = NativeNotifications::Builder;
using engine::android::NativeValue;
using engine::sdk::android::NotificationPlugin;
using Language = Languages::Language;

constexpr std::int64_t kHour = 3'600'000;
// Not zero, so a calculation that mixes up local time and UTC misses by two hours.
constexpr std::int64_t kZoneOffset = 2 * kHour;

class NotificationsTest : public PlatformServiceTest {
 protected:
  NotificationsTest() {
    // The zone and a manual clock replace the machine's own, so expected times do not depend on
    // where or when the tests run.
    engine_.set_time_zone(std::make_unique<engine::FixedTimeZone>(kZoneOffset));
    SetLocalNow({2024, 1, 1, 15, 0});  // a Monday
  }
  // The clock at this local wall time.
  void SetLocalNow(const engine::LocalDateTime& local) {
    auto clock = std::make_unique<engine::ManualWallClock>(Instant(local));
    engine_.set_wall_clock(std::move(clock));
  }
  static std::int64_t Instant(const engine::LocalDateTime& local) {
    // Uses the same offset as the engine's zone, so expected values and computed target times
    // share one scale.
    return engine::to_instant(local, engine::FixedTimeZone(kZoneOffset));
  }
  // Keeps only calls to the notification class, in call order, because the registry also records
  // calls to other classes.
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& call : registry_.calls()) {
      if (call.class_name == NotificationPlugin::kClassName) out.push_back(call.method);
    }
    return out;
  }
  // The second argument of initNotification is the JSON text. The result has one entry per
  // scheduled notification, oldest first.
  std::vector<std::string> ScheduledJson() const {
    std::vector<std::string> out;
    for (const auto& call : registry_.calls_of(NotificationPlugin::kClassName, "initNotification")) {
      EXPECT_EQ(call.args.size(), 2U);
      out.push_back(std::get<std::string>(call.args.at(1)));
    }
    return out;
  }
  static nlohmann::json Parsed(const std::string& text) { return nlohmann::json::parse(text); }
};

TEST_F(NotificationsTest, TheJsonHoldsTheThirteenFieldsInOrderAsNumbersBoolsAndTexts) {
  Builder builder(7, "Hi \"you\"", "Body", false);
  // One day is 24 times 3,600,000, or 86,400,000 ms. The delay is added to the current clock,
  // which gives the target time of now plus 1000 expected below.
  builder.DelayMillis(1000).RepeatDays(1).OpenIntent("level=2").Sound(false).StyleType(3);
  EXPECT_EQ(builder.repeatRate, 86'400'000);
  // Compared as text and not as parsed JSON, so that field order, quote escaping and unquoted
  // numbers and bools are checked too.
  EXPECT_EQ(builder.ToJson(),
            "{\"id\":7,\"title\":\"Hi \\\"you\\\"\",\"message\":\"Body\",\"targetTime\":" +
                std::to_string(engine_.wall_clock().now_unix_ms() + 1000) +
                ",\"repeatRate\":86400000,\"intentInfo\":\"level=2\",\"sound\":false,\"visibleIcon\":true,\"url\":\"\","
                "\"backgroundName\":\"kwo_style_1\",\"smallIconName\":\"ic_notify_small_gamepad\","
                "\"styleName\":\"kwo_notification_default\",\"isCustomNotification\":false}");
  // Without an explicit id the builder picks one from 50 to 1499. Repeating the draw 50 times
  // gives a value outside that range a chance to show up.
  for (int i = 0; i < 50; ++i) {
    const int id = Builder("t", "m").id;
    EXPECT_GE(id, 50);
    EXPECT_LE(id, 1499);
  }
}

TEST_F(NotificationsTest, ABuilderWithoutTargetTimeIsRefusedAndNothingReachesThePlugin) {
  // Neither a delay nor a target time is set, so Build logs the error and stops before any native
  // call, including the cancelling of obsolete notifications.
  Builder("t", "m").Build();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error,
                            "NativeNotifications: Unable to build a notification without target time."));
  EXPECT_TRUE(Methods().empty());
}

TEST_F(NotificationsTest, ObsoleteNotificationsAreCancelledOncePerInstallBeforeTheFirstSchedule) {
  // The first Build cancels obsolete notifications and stores the preference; the second finds it
  // set and only schedules.
  Builder(1, "a", "b", false).DelaySeconds(60).Build();
  Builder(2, "a", "b", false).DelaySeconds(60).Build();
  EXPECT_THAT(Methods(), ::testing::ElementsAre("cancelObsoleteNotifications", "initNotification", "initNotification"));
  EXPECT_EQ(engine_.prefs().get_int(AndroidNotification::kObsoleteCancelledPref, 0), 1);
  EXPECT_TRUE(log_.contains("Build NativeNotification Id: 2\nMsg: a | b\nTime: "));
  const auto all = NativeNotifications::GetAllNotifications();
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(Parsed(*all).size(), 2U);
}

// One row of the weekday table: the name becomes part of the test name, and both times are local
// wall times.
struct WeekdayCase {
  const char* name;
  engine::LocalDateTime now;
  engine::LocalDateTime expected;
};

class TargetWeekdayTest : public NotificationsTest, public ::testing::WithParamInterface<WeekdayCase> {};

TEST_P(TargetWeekdayTest, TheNextSuchWeekdayAtOneMinutePastTheLocalTimeNeverInThePast) {
  SetLocalNow(GetParam().now);
  Builder builder("t", "m");
  // Asking for Monday 10:00 gives 10:01. On Monday 1 January at 15:00 that minute has passed, so
  // the target moves on seven days to 8 January; at 9:00 it is still ahead and stays on the same
  // day.
  builder.TargetTime(engine::Weekday::kMonday, 10, 0);
  EXPECT_EQ(builder.targetTime, Instant(GetParam().expected));
}

// The lambda at the end names each case after its row, so row names have to be valid and unique
// test names.
INSTANTIATE_TEST_SUITE_P(
    Weekdays, TargetWeekdayTest,
    ::testing::Values(WeekdayCase{"MondayMorningIsToday", {2024, 1, 1, 9, 0}, {2024, 1, 1, 10, 1}},
                      WeekdayCase{"MondayAfternoonIsNextWeek", {2024, 1, 1, 15, 0}, {2024, 1, 8, 10, 1}},
                      WeekdayCase{"SundayIsTomorrow", {2023, 12, 31, 23, 0}, {2024, 1, 1, 10, 1}},
                      WeekdayCase{"TuesdayIsSixDaysOn", {2024, 1, 2, 8, 0}, {2024, 1, 8, 10, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationsTest, TheFirstFailingCallLogsTwoLinesAndSwitchesThePluginOffForTheRun) {
  registry_.fail_method(NotificationPlugin::kClassName, "initNotification", "plugin broke");
  Builder(3, "a", "b", false).DelaySeconds(60).Build();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error,
                            "NativeNotifications: Exeption in method initNotification with 2 args\n"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "plugin broke"));
  // Counted after the failure: if the later calls reached the plug-in, the number would grow even
  // though those methods are not set to fail.
  const std::size_t calls = Methods().size();
  EXPECT_EQ(NativeNotifications::GetAllNotifications(), std::nullopt);
  NativeNotifications::CancelAllNotifications();
  EXPECT_EQ(Methods().size(), calls);
}

TEST_F(NotificationsTest, OtherPlatformsDoNothingAndAnswerNone) {
  // Switched before the first notification call, so the Android path is not entered at all.
  engine_.facts().set_platform(engine::Platform::LinuxPlayer);
  Builder(3, "a", "b", false).DelaySeconds(60).Build();
  NativeNotifications::CancelById(3);
  NativeNotifications::CancelAllNotifications();
  NativeNotifications::RestorePausedNotifications();
  NativeNotifications::CancelObsoleteNotifications();
  EXPECT_EQ(NativeNotifications::GetAllNotifications(), std::nullopt);
  EXPECT_EQ(NativeNotifications::GetLaunchIntent(), std::nullopt);
  // Checks the whole registry and not just the notification class, so a call to another native
  // class would fail here too.
  EXPECT_TRUE(registry_.calls().empty());
}

TEST_F(NotificationsTest, AFixedIdRepeaterIsScheduledOncePerInstallAndIdMinusOneAtEveryStart) {
  Builder fixed(40, "", "", false);
  fixed.RepeatDays(1);
  fixed.targetTime = 9 * 60;  // minutes after the next midnight
  const std::vector<LocalizedNotify> texts{{Language::French, "Salut", "Viens"}, {Language::English, "Hi", "Come"}};
  // The clock stands at 1 January 15:00. The next midnight begins 2 January, and 540 minutes later
  // it is 9:00 on that day.
  NotificationBuilder::Build(fixed, texts);
  // Skipped, because the first call stored "BuildNotify_40" and a fixed id is scheduled once per
  // install.
  NotificationBuilder::Build(fixed, texts);
  ASSERT_EQ(ScheduledJson().size(), 1U);
  const nlohmann::json first = Parsed(ScheduledJson()[0]);
  // The English text wins although the French one is listed first.
  EXPECT_EQ(first["title"], "Hi");
  EXPECT_EQ(first["targetTime"], Instant({2024, 1, 2, 9, 0}));
  EXPECT_EQ(engine_.prefs().get_string("BuildNotify_40"), "1");

  Builder random = fixed;
  // An id of -1 is not remembered, so both calls below schedule, for a total of three. The plug-in
  // gets a generated id in its place.
  random.id = -1;
  NotificationBuilder::Build(random, {{Language::French, "Salut", "Viens"}, {Language::German, "Hallo", "Komm"}});
  NotificationBuilder::Build(random, {{Language::French, "Salut", "Viens"}});
  ASSERT_EQ(ScheduledJson().size(), 3U);
  EXPECT_EQ(Parsed(ScheduledJson()[1])["title"], "Salut");  // no device language, no English: the first
  EXPECT_NE(Parsed(ScheduledJson()[1])["id"], -1);

  // With no texts to choose from, the error is logged and nothing is scheduled.
  NotificationBuilder::Build(Builder(41, "", "", false), {});
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "NotificationBuilder: localized text for not found."));
}

TEST_F(NotificationsTest, AnAuthoredReminderIsBuiltThreeSecondsAfterCreationOnAndroidOnly) {
  // Added to an active object, so it runs with default info and no texts. This is what logs the
  // missing text error checked at the end.
  auto& component = engine_.create_object("Reminder").add_component<NotificationBuilder>();
  (void)component;
  engine::SceneObject& later = engine_.create_object("Later");
  // Kept inactive until info and texts are set, since the component would otherwise start without
  // them.
  later.set_active(false);
  auto& authored = later.add_component<NotificationBuilder>();
  authored.info = Builder(42, "", "", false);
  authored.localizedText = {{Language::English, "Hi", "Come"}};
  later.set_active(true);
  // The three second delay has to end between 170 and 190 steps: nothing is scheduled before,
  // exactly one notification after.
  Step(170);
  EXPECT_TRUE(ScheduledJson().empty());
  Step(20);
  ASSERT_EQ(ScheduledJson().size(), 1U);
  EXPECT_EQ(Parsed(ScheduledJson()[0])["id"], 42);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "NotificationBuilder: localized text for not found."));
}

TEST_F(NotificationsTest, TheHiddenMenuGetsATestButtonThatSchedulesAndQuitsAndTheScheduledList) {
  auto& row = static_cast<engine::ui::RectTransform&>(
      engine_.create_object_with_transform<engine::ui::RectTransform>("Row", &ServiceContainer::canvas().transform())
          .transform());
  NativeNotifications::AddTestButtonToHiddenMenu(row);
  auto* button = row.object().get_component_in_children<engine::ui::Button>();
  ASSERT_NE(button, nullptr);
  button->on_click().invoke();
  ASSERT_EQ(ScheduledJson().size(), 1U);
  const nlohmann::json test = Parsed(ScheduledJson()[0]);
  EXPECT_EQ(test["id"], 10020);
  EXPECT_EQ(test["title"], "Test Title");
  EXPECT_EQ(test["isCustomNotification"], true);
  // Exact equality holds because the manual clock does not move between the click and this check.
  EXPECT_EQ(test["targetTime"], engine_.wall_clock().now_unix_ms() + 10000);
  EXPECT_TRUE(engine_.quit_requested());

  // The text already there has to survive, since the list is appended to it and closed with a line
  // break.
  std::string info = "Version 1\n";
  NativeNotifications::AddActiveNotificationInfoToHiddenMenu(info);
  EXPECT_EQ(info, "Version 1\n" + stand_ins_.notifications->all_saved_text() + "\n");
}

}  // namespace
}  // namespace KWO::testing
