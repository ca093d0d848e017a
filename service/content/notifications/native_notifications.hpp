#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/time/timestamp.hpp"

namespace engine::ui {
class RectTransform;
}

namespace KWO {

class INativeNotification;

// Local notifications through the platform's plug-in: a fluent Builder for
// one notification and a static front over the platform implementation
// (Android's plug-in, elsewhere nothing). Main thread only.
class NativeNotifications {
 public:
  static constexpr const char* defaultBackgroundName = "kwo_style_1";
  static constexpr const char* defaultSmallIconName = "ic_notify_small_gamepad";
  static constexpr const char* defaultStyleName = "kwo_notification_default";
  static constexpr int kMinRandomId = 50;
  static constexpr int kMaxRandomId = 1499;

  // One notification's settings; serialized with the field names as keys.
  class Builder {
   public:
    static constexpr std::int64_t kDayMillis = 86'400'000;

    Builder();
    Builder(std::string title, std::string message);
    Builder(int id, std::string title, std::string message, bool custom);

    Builder& DelayMillis(std::int64_t delay);
    Builder& DelaySeconds(std::int64_t delay) { return DelayMillis(delay * 1000); }
    // A local date and time.
    Builder& TargetTime(const engine::LocalDateTime& local);
    // The next such weekday at 00:01 plus the hours and minutes, local time;
    // a week later when today's moment is not after now.
    Builder& TargetTime(engine::Weekday weekday, int hours, int minutes);
    Builder& RepeatMillis(std::int64_t repeat) { return Set(repeatRate, repeat); }
    Builder& RepeatSeconds(std::int64_t repeat) { return Set(repeatRate, repeat * 1000); }
    Builder& RepeatDays(int days) { return Set(repeatRate, std::int64_t{days} * kDayMillis); }
    Builder& OpenIntent(std::string info) { return Set(intentInfo, std::move(info)); }
    Builder& Sound(bool on) { return Set(sound, on); }
    Builder& OpenUrl(std::string address) { return Set(url, std::move(address)); }
    Builder& Background(std::string name) { return Set(backgroundName, std::move(name)); }
    Builder& VisibleIcon(bool on) { return Set(visibleIcon, on); }
    Builder& StyleType(std::string name) { return Set(styleName, std::move(name)); }
    // The older numbered styles no longer exist.
    Builder& StyleType(int) { return *this; }
    Builder& SmallIcon(std::string name) { return Set(smallIconName, std::move(name)); }

    // Schedules it; refused without a target time.
    void Build();
    // One JSON object with the thirteen fields in order.
    std::string ToJson() const;

    int id;
    std::string title;
    std::string message;
    std::int64_t targetTime = 0;
    std::int64_t repeatRate = 0;
    std::string intentInfo;
    bool sound = true;
    bool visibleIcon = true;
    std::string url;
    std::string backgroundName = defaultBackgroundName;
    std::string smallIconName = defaultSmallIconName;
    std::string styleName = defaultStyleName;
    bool isCustomNotification = false;

   private:
    template <class T, class V>
    Builder& Set(T& field, V&& value) {
      field = std::forward<V>(value);
      return *this;
    }
  };

  struct State {
    explicit State(engine::Engine& engine);
    ~State();
    std::unique_ptr<INativeNotification> instance;
  };

  static INativeNotification& instance();
  static int RandomId();

  static void CancelById(int id);
  static void CancelAllNotifications();
  static void RestorePausedNotifications();
  static std::optional<std::string> GetLaunchIntent();
  static std::optional<std::string> GetAllNotifications();
  static void CancelObsoleteNotifications();
  // Superseded by the Builder: builds with these values (vibrate has no effect).
  static void Notify(std::string title, std::string message, std::int64_t delay_ms, std::int64_t repeat_ms,
                     std::string intent, bool sound, bool vibrate, std::string url, std::string background);

  // Hidden-menu contributions: a utility row's button and a build-info line.
  static void AddTestButtonToHiddenMenu(engine::ui::RectTransform& row);
  static void AddActiveNotificationInfoToHiddenMenu(std::string& text);
  static void CreateTestNotificationAndQuit();
};

// A platform implementation of the notifications.
class INativeNotification {
 public:
  virtual ~INativeNotification() = default;
  virtual void CancelById(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void RestorePausedNotifications() = 0;
  virtual std::optional<std::string> GetLaunchIntent() = 0;
  virtual std::optional<std::string> GetAllNotifications() = 0;
  virtual void CancelObsoleteNotifications() = 0;
  virtual void InitNotification(const NativeNotifications::Builder& builder) = 0;
};

// Where there is no plug-in: nothing happens and the queries give none.
class NotSupportedNotification final : public INativeNotification {
 public:
  void CancelById(int) override {}
  void CancelAllNotifications() override {}
  void RestorePausedNotifications() override {}
  std::optional<std::string> GetLaunchIntent() override { return std::nullopt; }
  std::optional<std::string> GetAllNotifications() override { return std::nullopt; }
  void CancelObsoleteNotifications() override {}
  void InitNotification(const NativeNotifications::Builder&) override {}
};

}  // namespace KWO
