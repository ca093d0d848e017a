/*
 * Forwards each notification operation to a static method of the plug-in class. CallNative is the
 * single path to it: it puts the current activity first, turns an exception into an empty optional
 * and clears valid_class_, after which later calls return before they touch the native side.
 * InitNotification also runs a cancellation once, remembered in the preferences, ahead of the
 * notification it was called for.
 */
#include "service/content/notifications/android_notification.hpp"

#include <cstdint>
#include <exception>
#include <type_traits>

#include "engine/android/native_class.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preference_store.hpp"

namespace KWO {

namespace {

// Void calls answer an empty marker.
struct Done {};

}  // namespace

template <class R, class... Args>
std::optional<R> AndroidNotification::CallNative(const char* method, const Args&... args) {
  if (!valid_class_) return std::nullopt;
  try {
    const engine::android::NativeObject activity = engine::android::current_activity();
    engine::android::NativeClass plugin(native_android_class_name);
    // A void call has no value to put into the optional, so Done marks success. The choice is made
    // at compile time, as only the branch that fits R may be instantiated.
    if constexpr (std::is_same_v<R, Done>) {
      plugin.call_static(method, activity, args...);
      return Done{};
    } else {
      return plugin.call_static<R>(method, activity, args...);
    }
  } catch (const std::exception& e) {
    // The count includes the activity: a failing initNotification, called with one JSON string,
    // reports 2 args.
    engine::log_error(std::string("NativeNotifications: Exeption in method ") + method + " with " +
                      std::to_string(1 + sizeof...(Args)) + " args" + "\n");
    engine::log_exception(e);
    valid_class_ = false;
    return std::nullopt;
  }
}

void AndroidNotification::CancelById(int id) {
  CallNative<Done>("cancelNotificationById", static_cast<std::int32_t>(id));
}

void AndroidNotification::CancelAllNotifications() { CallNative<Done>("cancelAllNotification"); }

void AndroidNotification::RestorePausedNotifications() { CallNative<Done>("restoreNotifications"); }

std::optional<std::string> AndroidNotification::GetLaunchIntent() {
  return CallNative<std::string>("getLastIntentContent");
}

std::optional<std::string> AndroidNotification::GetAllNotifications() {
  return CallNative<std::string>("getAllSavedNotificationsString");
}

void AndroidNotification::CancelObsoleteNotifications() { CallNative<Done>("cancelObsoleteNotifications"); }

void AndroidNotification::InitNotification(const NativeNotifications::Builder& builder) {
  engine::PreferenceStore& prefs = engine::Engine::current().prefs();
  if (prefs.get_int(kObsoleteCancelledPref, 0) != 1) {
    // The mark is set before the call and whatever its outcome, so the cancellation is attempted
    // once.
    prefs.set_int(kObsoleteCancelledPref, 1);
    CancelObsoleteNotifications();
  }
  CallNative<Done>("initNotification", builder.ToJson());
}

}  // namespace KWO
