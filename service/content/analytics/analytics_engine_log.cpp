/*
 * Passes each logged event on to the engine's analytics, converting its fields on the way.
 * Subscrbe attaches Log to the analytics manager's event; Log sends a bare event when there are no
 * fields, a single "screen" field for screen events, and otherwise one converted field per entry.
 * Conversion failures surface as exceptions, which Log catches and reports, so the caller is not
 * disturbed.
 */
#include "service/content/analytics/analytics_engine_log.hpp"

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/analytics/engine_analytics.hpp"
#include "engine/app/platform.hpp"
#include "engine/core/engine.hpp"
#include "service/content/analytics/analytics_value_text.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/awake_static.hpp"

namespace KWO::AnalyticsLog {

namespace {

using engine::analytics::EngineAnalytics;
using engine::analytics::Field;
using engine::analytics::FieldValue;

EngineAnalytics& Analytics() { return engine::Engine::current().module_state<EngineAnalytics>(); }

const AnalyticsManager::EventHandler& LogHandler() {
  // One shared handler serves both removal and adding, so the two refer to the same subscription.
  static const AnalyticsManager::EventHandler handler = Function(&AnalyticsEngineLog::Log);
  return handler;
}

FieldValue EngineValueOf(const AnalyticsValue& value) {
  return std::visit(
      [&](const auto& v) -> FieldValue {
        using V = std::decay_t<decltype(v)>;
        // These three types go through unchanged; others are sent as text, so a bool true arrives
        // as "True".
        if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::int32_t> || std::is_same_v<V, float>) {
          return v;
        } else {
          std::optional<std::string> text = TextOf(value);
          // A null value throws, which makes Log drop the whole event rather than just this field.
          if (!text) throw std::invalid_argument("A field without a value.");
          return *std::move(text);
        }
      },
      value);
}

}  // namespace

void AnalyticsEngineLog::Subscrbe() {
  AwakeStatic::Done<AnalyticsEngineLog>();
  if (engine::Engine::current().facts().platform() == engine::Platform::IPhonePlayer) {
    Analytics().set_limit_user_tracking(true);
    Analytics().set_device_stats_enabled(false);
  }
  // Removing first keeps a repeated call from delivering each event twice.
  AnalyticsManager::OnLogEvent() -= LogHandler();
  AnalyticsManager::OnLogEvent() += LogHandler();
}

void AnalyticsEngineLog::Log(const std::string& event_name, const std::optional<AnalyticsFields>& fields) {
  try {
    if (!fields || fields->empty()) {
      Analytics().custom_event(event_name);
      return;
    }
    std::vector<Field> copy;
    if (event_name == kLogScreen) {
      // Only the message text is kept for a screen event; its other fields are not forwarded.
      copy.push_back({"screen", MessageOf(*fields)});
    } else {
      copy.reserve(fields->size());
      for (const auto& [key, value] : *fields) copy.push_back({key, EngineValueOf(value)});
    }
    Analytics().custom_event(event_name, std::move(copy));
  } catch (const std::exception& e) {
    KWODebugExtensions::Exception(KWODebug::Analytics, "AnalyticsEngineLog", e);
  }
}

}  // namespace KWO::AnalyticsLog
