#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/android/native_registry.hpp"
#include "engine/core/frame_hooks.hpp"

namespace engine {
class Engine;
}

namespace engine::sdk::android {

// The local-notification plug-in. Static methods, the activity first:
// initNotification(act, json) stores the notification by its "id" (the same
// id replaces); cancelNotificationById(act, int32); cancelAllNotification(act);
// cancelObsoleteNotifications(act) drops those whose "targetTime" (UTC ms) has
// passed and whose "repeatRate" is 0; restoreNotifications(act) is only
// recorded; getAllSavedNotificationsString(act) gives a JSON array in id
// order; getLastIntentContent(act) gives a scripted text, "" by default.
// The store is kept in <persistent data>/sdk/notifications.json across runs.
// Each frame the notifications that fall due on the engine's wall clock are
// logged (repeating ones at each repeat).
class NotificationPlugin {
 public:
  static constexpr std::string_view kClassName = "com.rodurovade.notification.Notification";

  static std::shared_ptr<NotificationPlugin> install(engine::android::NativeRegistry& registry, Engine& engine);
  explicit NotificationPlugin(Engine& engine);
  ~NotificationPlugin();
  NotificationPlugin(const NotificationPlugin&) = delete;
  NotificationPlugin& operator=(const NotificationPlugin&) = delete;

  void set_last_intent_content(std::string text);
  std::string all_saved_text() const;
  std::size_t count() const;
  // Logs what fell due since the last check (the frame hook calls it).
  void log_due();

 private:
  std::string file_path() const;
  void load();
  void save() const;
  std::string saved_text() const;
  void store(const std::string& json_text);
  void cancel(std::int32_t id);
  void cancel_all();
  void cancel_obsolete();
  std::string last_intent_content() const;

  Engine& engine_;
  FrameHooks::HookId hook_ = 0;
  mutable std::mutex mutex_;
  std::map<std::int64_t, nlohmann::json> saved_;
  std::map<std::int64_t, std::int64_t> next_due_;  // ms; only those not yet logged
  std::string last_intent_;
};

}  // namespace engine::sdk::android
