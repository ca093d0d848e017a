#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "sdk/analytics/analytics_service.hpp"
#include "service/core/analytics/analytics_manager.hpp"

namespace KWO::AnalyticsLog {

// Forwards the facade's events to the analytics service, and samples per run
// (again at every remote-settings update) whether screen views are reported.
class AnalyticsServiceLog {
 public:
  static constexpr int screenViewReduceFactor = 10;
  static constexpr std::string_view kReduceFactorKey = "\xD0\xA1uttingScreenViewEvent";
  static constexpr std::size_t kEventNameLimit = 40;
  static constexpr std::size_t kTextLimit = 100;

  struct State {
    explicit State(engine::Engine&) {}
    bool collectScreenView = true;
  };

  // Start-up hook, after the boot scene: subscribes once.
  static void Subscribe();
  static void RefreshCollectScreenViewEvent();
  static void Log(const std::string& event_name, const std::optional<AnalyticsFields>& fields);
  static engine::sdk::analytics::Parameter GetParameter(const std::string& key, const AnalyticsValue& value);
  static bool CollectScreenView() { return StateOf().collectScreenView; }

 private:
  static State& StateOf() { return engine::Engine::current().module_state<State>(); }
};

}  // namespace KWO::AnalyticsLog
