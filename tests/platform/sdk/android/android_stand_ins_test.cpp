#include "sdk/android/android_stand_ins.hpp"

#include <gtest/gtest.h>

#include "engine/android/native_class.hpp"
#include "engine/android/native_error.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine::sdk::android {
namespace {

using engine::android::current_activity;
using engine::android::DeliveryMode;
using engine::android::NativeArgs;
using engine::android::NativeClass;
using engine::android::NativeError;
using engine::android::NativeObject;
using engine::android::NativeProxy;
using engine::android::NativeRegistry;

// Base time in milliseconds; notification targets are written as offsets from it.
constexpr std::int64_t kNow = 1'700'000'000'000;

class AndroidStandInsTest : public ::testing::Test {
 protected:
  AndroidStandInsTest() {
    engine.facts().paths().set_data_dir(folder.path());
    engine.set_wall_clock(std::make_unique<ManualWallClock>(kNow));
  }

  // The language lookup of the game: three bridge objects, released in every case.
  std::string display_language() {
    // A failed step throws NativeError, and unwinding destroys the objects made so far; that is
    // how their handles are released on the failure path too.
    try {
      NativeClass locale("java/util/Locale");
      NativeObject current = locale.call_static<NativeObject>("getDefault");
      NativeObject us = locale.get_static<NativeObject>("US");
      return current.call<std::string>("getDisplayLanguage", us);
    } catch (const NativeError&) {
      return "English";
    }
  }

  test_support::TempFolder folder;
  LogCapture log;
  Engine engine;
  NativeRegistry& registry = engine.module_state<NativeRegistry>();
  AndroidStandIns stand_ins = install_android_stand_ins(registry, engine, {.delivery = DeliveryMode::Synchronous});
};

TEST_F(AndroidStandInsTest, LocaleSequenceNamesTheLanguageAndReleasesEveryObjectAlsoOnFailure) {
  stand_ins.locale->set_default_tag("kk");
  EXPECT_EQ(display_language(), "Kazakh");
  EXPECT_EQ(registry.live_handles(), 0u);
  // One class and two Locale objects make three handles.
  EXPECT_EQ(registry.released_handles(), 3u);

  // The name is given with dots here and with slashes in display_language, and both reach the same
  // class.
  registry.fail_method("java.util.Locale", "US", "no field");
  EXPECT_EQ(display_language(), "English");
  EXPECT_EQ(registry.live_handles(), 0u);
  // The lookup now fails at "US", after the class and the current locale were made, so two more
  // handles are released: 3 + 2 = 5.
  EXPECT_EQ(registry.released_handles(), 5u);

  registry.clear_failures();
  // Away from Android the bridge lookup fails as well, and the fallback language is returned.
  engine.facts().set_platform(Platform::IPhonePlayer);
  EXPECT_EQ(display_language(), "English");
  EXPECT_EQ(registry.live_handles(), 0u);
}

TEST_F(AndroidStandInsTest, DisplayMetricsGiveTheWindowSizeThroughTheActivity) {
  engine.facts().screen().set_size(1280, 720);
  engine.facts().screen().set_dpi(320);
  NativeObject metrics = NativeObject::create("android.util.DisplayMetrics");
  EXPECT_EQ(metrics.get<std::int32_t>("widthPixels"), 0);
  // getMetrics fills the object passed to it instead of returning one, so the fields read 0 before
  // this call. The activity, window manager and display are temporaries that are gone at the end
  // of the statement.
  current_activity().call<NativeObject>("getWindowManager").call<NativeObject>("getDefaultDisplay").call("getMetrics",
                                                                                                        metrics);
  EXPECT_EQ(metrics.get<std::int32_t>("widthPixels"), 1280);
  EXPECT_EQ(metrics.get<std::int32_t>("heightPixels"), 720);
  EXPECT_EQ(metrics.get<std::int32_t>("densityDpi"), 320);
  // metrics would otherwise live to the end of the test and still count as a live handle below.
  metrics.release();
  EXPECT_EQ(registry.live_handles(), 0u);
}

TEST_F(AndroidStandInsTest, VibrationCallsAreRecordedLoggedAndFlashTheEdge) {
  NativeClass vibration("vuv/ivuriroruv/uzorevidurireve/Dezazevuv");
  EXPECT_FALSE(stand_ins.vibration->flash_visible());
  vibration.call_static("Vibrate", std::int64_t{40});
  EXPECT_TRUE(stand_ins.vibration->flash_visible());
  // The pattern crosses the bridge as a vector of int64, and the registry keeps it as one
  // argument, not four.
  vibration.call_static("VibratePattern", std::vector<std::int64_t>{0, 100, 50, 100});
  vibration.call_static("Stop");
  EXPECT_TRUE(log.contains("Vibrate (stand-in): 40 ms"));
  EXPECT_TRUE(log.contains("[0, 100, 50, 100]"));
  const auto calls = registry.calls_of(VibrationPlugin::kClassName, "VibratePattern");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args[0], engine::android::NativeValue(std::vector<std::int64_t>{0, 100, 50, 100}));
  // Four frames of 0.1 s let the flash run out.
  engine.step_frames(4, 0.1);
  EXPECT_FALSE(stand_ins.vibration->flash_visible());
}

// Builds the JSON text that initNotification takes. Times are in milliseconds, and a repeat of 0
// means the notification comes once.
std::string notification(int id, std::int64_t target, std::int64_t repeat = 0) {
  return nlohmann::json{{"id", id}, {"title", "T" + std::to_string(id)}, {"message", "M"}, {"targetTime", target},
                        {"repeatRate", repeat}}
      .dump();
}

TEST_F(AndroidStandInsTest, NotificationsAreKeptByIdListedInOrderAndSurviveARestart) {
  NativeClass plugin("com.rodurovade.notification.Notification");
  const NativeObject activity = current_activity();
  plugin.call_static("initNotification", activity, notification(30, kNow + 60'000));
  plugin.call_static("initNotification", activity, notification(7, kNow - 1));         // past, once: obsolete
  plugin.call_static("initNotification", activity, notification(12, kNow - 1, 1000));  // past, repeating
  plugin.call_static("initNotification", activity, notification(30, kNow + 90'000));   // replaces
  const std::string listed = plugin.call_static<std::string>("getAllSavedNotificationsString", activity);
  const auto list = nlohmann::json::parse(listed);
  // Four calls leave three entries, since the second one with id 30 took the place of the first.
  // They are listed by id, not by time of adding: 7, 12, 30.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]["id"], 7);
  EXPECT_EQ(list[1]["id"], 12);
  EXPECT_EQ(list[2]["targetTime"], kNow + 90'000);

  // Drops id 7, which is past and does not repeat. Id 12 is just as late but repeats, so it stays
  // with id 30, giving a count of 2.
  plugin.call_static("cancelObsoleteNotifications", activity);
  plugin.call_static("restoreNotifications", activity);
  EXPECT_EQ(stand_ins.notifications->count(), 2u);
  EXPECT_EQ(plugin.call_static<std::string>("getLastIntentContent", activity), "");
  stand_ins.notifications->set_last_intent_content("promo");
  EXPECT_EQ(plugin.call_static<std::string>("getLastIntentContent", activity), "promo");

  // A second plugin on the same engine stands for the restarted app: it has to find the saved
  // notifications by itself, without the first plugin's memory.
  NotificationPlugin restarted(engine);
  EXPECT_EQ(restarted.all_saved_text(), stand_ins.notifications->all_saved_text());
  plugin.call_static("cancelNotificationById", activity, 12);
  EXPECT_EQ(stand_ins.notifications->count(), 1u);
  plugin.call_static("cancelAllNotification", activity);
  // Another new instance shows that the cancellation was saved too, not just applied in memory.
  EXPECT_EQ(NotificationPlugin(engine).count(), 0u);
  EXPECT_EQ(registry.calls_of(NotificationPlugin::kClassName, "restoreNotifications").size(), 1u);
}

TEST_F(AndroidStandInsTest, DueNotificationsAreLoggedOnceAndRepeatingOnesAtEachRepeat) {
  NativeClass plugin("com.rodurovade.notification.Notification");
  plugin.call_static("initNotification", current_activity(), notification(1, kNow + 1000));
  plugin.call_static("initNotification", current_activity(), notification(2, kNow + 1000, 5000));
  // The engine hands out its clock as const. The casts are valid because the fixture installed a
  // ManualWallClock that is not itself const.
  auto& clock = static_cast<ManualWallClock&>(const_cast<WallClock&>(engine.wall_clock()));
  engine.step();
  EXPECT_FALSE(log.contains("Notification due"));
  clock.advance(1000);
  engine.step();
  engine.step();
  EXPECT_TRUE(log.contains("Notification due (stand-in): id 1: T1 | M"));
  EXPECT_TRUE(log.contains("id 2: T2"));
  // Cleared so that the next checks see just the repeat. The clock then stands at kNow + 6000,
  // which is 1000 + 5000 for id 2, while id 1 has no repeat and stays silent.
  log.clear();
  clock.advance(5000);
  engine.step();
  EXPECT_FALSE(log.contains("id 1:"));
  EXPECT_TRUE(log.contains("id 2: T2"));
}

TEST_F(AndroidStandInsTest, ReviewAndUpdateAnswerTheirListenersAsScripted) {
  // Delivery is synchronous in this fixture, so the callbacks append in call order and no waiting
  // or locking is needed.
  std::vector<std::string> heard;
  NativeProxy review("com/rodurovade/review/AppReviewListener");
  review.on("onComplete", [&](NativeArgs) { heard.push_back("complete"); });
  review.on("onFailed", [&](NativeArgs) { heard.push_back("failed"); });
  NativeProxy update("com.rodurovade.appupdate.AppUpdateListener");
  update.on("onSkippedAppUpdate", [&](NativeArgs) { heard.push_back("skipped"); });
  update.on("onBeginLoadAppUpdate", [&](NativeArgs args) {
    heard.push_back("begin " + std::to_string(std::get<std::int64_t>(args[0])));
  });
  update.on("onLoadProgressAppUpdated", [&](NativeArgs args) {
    heard.push_back("loaded " + std::to_string(std::get<std::int64_t>(args[0])));
  });

  NativeClass review_bridge("com.rodurovade.review.AppReviewBridge");
  NativeClass update_bridge("com.rodurovade.appupdate.AppUpdateBridge");
  review_bridge.call_static("launch", review);
  stand_ins.review->set_fails(true);
  review_bridge.call_static("launch", review);
  update_bridge.call_static("check", update);
  // The script gives the total first and then the progress steps, heard as "begin 100", "loaded
  // 40" and "loaded 100". The unscripted check before it reports "skipped".
  stand_ins.update->script_download(100, {40, 100});
  update_bridge.call_static("check", update);
  // A silent script calls no listener method, so the third check adds nothing to the list.
  stand_ins.update->script_silence();
  update_bridge.call_static("check", update);
  EXPECT_EQ(heard, (std::vector<std::string>{"complete", "failed", "skipped", "begin 100", "loaded 40", "loaded 100"}));
}

TEST_F(AndroidStandInsTest, ByDefaultCallbacksComeOnAWorkerThreadAfterTheDelay) {
  NativeProxy review("com.rodurovade.review.AppReviewListener");
  std::thread::id thread;
  review.on("onComplete", [&](NativeArgs) { thread = std::this_thread::get_id(); });
  // The fixture installs synchronous delivery, so worker delivery has to be switched on here
  // before the launch.
  stand_ins.review->delivery().set_mode(DeliveryMode::Worker);
  stand_ins.review->delivery().set_delay(std::chrono::milliseconds(1));
  NativeClass("com.rodurovade.review.AppReviewBridge").call_static("launch", review);
  // Waiting for idle comes before reading thread, which the worker writes.
  ASSERT_TRUE(stand_ins.review->delivery().wait_until_idle(std::chrono::seconds(5)));
  // A default id belongs to no thread, so this proves that the callback ran; the next check proves
  // that it ran elsewhere.
  EXPECT_NE(thread, std::thread::id());
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(AndroidStandInConfigTest, ReadsDeliveryDelayAndLocaleKeepingDefaultsForMissingKeys) {
  LogCapture log;
  const auto config = AndroidStandInConfig::from_json(
      nlohmann::json::parse(R"({"delivery": "held", "delivery_delay_ms": 20, "default_locale": "ru"})"));
  EXPECT_EQ(config.delivery, DeliveryMode::Held);
  EXPECT_EQ(config.delivery_delay, std::chrono::milliseconds(20));
  EXPECT_EQ(config.default_locale, "ru");
  // "fast" is no known delivery, so the worker mode is used and one warning is logged. The count
  // covers both configurations, which means the valid one logged none.
  const auto fallback = AndroidStandInConfig::from_json(nlohmann::json::parse(R"({"delivery": "fast"})"));
  EXPECT_EQ(fallback.delivery, DeliveryMode::Worker);
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace engine::sdk::android
