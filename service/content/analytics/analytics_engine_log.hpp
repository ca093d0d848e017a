#pragma once

#include <optional>
#include <string>

#include "service/core/analytics/analytics_manager.hpp"

namespace KWO::AnalyticsLog {

// Forwards the facade's events to the engine's own analytics, names uncut.
class AnalyticsEngineLog {
 public:
  // Start-up hook, before the first scene: subscribes once.
  static void Subscrbe();
  static void Log(const std::string& event_name, const std::optional<AnalyticsFields>& fields);
};

}  // namespace KWO::AnalyticsLog
