#pragma once

#include <string>
#include <vector>

#include "engine/core/script.hpp"
#include "service/content/notifications/native_notifications.hpp"
#include "service/core/settings/language.hpp"

namespace KWO {

// One language's texts of an authored reminder.
struct LocalizedNotify {
  Languages::Language lang = Languages::Language::English;
  std::string title;
  std::string message;
};

// Schedules an authored, localized reminder 3 s of game time after creation
// (Android only), at `info.targetTime` minutes after the next local midnight.
// A repeating reminder with a fixed id is scheduled once per installation.
class NotificationBuilder : public engine::Script {
 public:
  static constexpr const char* kBuiltPrefPrefix = "BuildNotify_";
  static constexpr float kBuildDelaySeconds = 3;

  void awake() override;
  static void Build(NativeNotifications::Builder info, const std::vector<LocalizedNotify>& localizedText);

  bool awakeBuild = true;
  NativeNotifications::Builder info;
  std::vector<LocalizedNotify> localizedText;
};

}  // namespace KWO
