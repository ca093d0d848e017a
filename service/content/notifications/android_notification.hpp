#pragma once

#include <optional>
#include <string>

#include "service/content/notifications/native_notifications.hpp"

namespace KWO {

// The notification plug-in, the current activity first in every call. The
// first failing call switches it off for the rest of the engine's run.
class AndroidNotification final : public INativeNotification {
 public:
  static constexpr const char* native_android_class_name = "com.rodurovade.notification.Notification";
  static constexpr const char* kObsoleteCancelledPref = "ObsoleteNotifications";

  void CancelById(int id) override;
  void CancelAllNotifications() override;
  void RestorePausedNotifications() override;
  std::optional<std::string> GetLaunchIntent() override;
  std::optional<std::string> GetAllNotifications() override;
  void CancelObsoleteNotifications() override;
  void InitNotification(const NativeNotifications::Builder& builder) override;

  bool valid_class() const { return valid_class_; }

 private:
  template <class R, class... Args>
  std::optional<R> CallNative(const char* method, const Args&... args);

  bool valid_class_ = true;
};

}  // namespace KWO
