/*
 * Passes logged events to the analytics service within its limits on names, numbers and text.
 * Subscribe attaches Log to the manager's event, draws the screen view sample once, and has it
 * drawn again whenever the remote settings update. Log shortens the name and then sends a bare
 * event, a screen view if the sample allows it, or an event with converted parameters. A
 * conversion that throws is logged and costs that one event.
 */
#include "service/content/analytics/analytics_service_log.hpp"

#include <exception>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/analytics/remote_settings.hpp"
#include "engine/core/services.hpp"
#include "engine/log/log.hpp"
#include "engine/text/utf8.hpp"
#include "service/content/analytics/analytics_value_text.hpp"

namespace KWO::AnalyticsLog {

namespace {

using engine::sdk::analytics::AnalyticsService;
using engine::sdk::analytics::Parameter;

AnalyticsService& Service() { return engine::Engine::current().module_state<AnalyticsService>(); }

const AnalyticsManager::EventHandler& LogHandler() {
  static const AnalyticsManager::EventHandler handler = Function(&AnalyticsServiceLog::Log);
  return handler;
}

const engine::Delegate<void()>& RefreshHandler() {
  static const engine::Delegate<void()> handler = engine::Delegate<void()>::bind(
      PermanentOwner(), &AnalyticsServiceLog::RefreshCollectScreenViewEvent,
      reinterpret_cast<const void*>(&AnalyticsServiceLog::RefreshCollectScreenViewEvent));
  return handler;
}

std::int32_t ToInt32(std::int64_t value) {
  // A value such as 3000000000 throws here instead of wrapping to a negative number; Log catches
  // it and the event is not sent.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    throw std::overflow_error("Value was either too large or too small for an Int32.");
  }
  return static_cast<std::int32_t>(value);
}

std::vector<Parameter> ScreenViewParameters(const AnalyticsFields& fields) {
  std::vector<Parameter> parameters;
  // The message entry becomes the screen name and the screen class is added, so n fields give n +
  // 1 parameters.
  parameters.reserve(fields.size() + 1);
  parameters.push_back({std::string(engine::sdk::analytics::kParameterScreenClass), std::string("game.scene")});
  parameters.push_back({std::string(engine::sdk::analytics::kParameterScreenName), MessageOf(fields)});
  for (const auto& [key, value] : fields) {
    if (key != kMessageField) parameters.push_back(AnalyticsServiceLog::GetParameter(key, value));
  }
  return parameters;
}

}  // namespace

void AnalyticsServiceLog::Subscribe() {
  engine::log_info("AnalyticsServiceLog subscribed");
  AnalyticsManager::OnLogEvent() -= LogHandler();
  AnalyticsManager::OnLogEvent() += LogHandler();
  RefreshCollectScreenViewEvent();
  auto& updated = engine::Engine::current().module_state<engine::analytics::RemoteSettings>().updated();
  // Removed before being added, so calling Subscribe again does not cause several draws per
  // update.
  updated.remove(RefreshHandler());
  updated.add(RefreshHandler());
}

void AnalyticsServiceLog::RefreshCollectScreenViewEvent() {
  const int factor = engine::Engine::current().module_state<engine::analytics::RemoteSettings>().get_int(
      kReduceFactorKey, screenViewReduceFactor);
  // With the default factor of 10, a draw from 1 to 10 must hit 1, so about one run in ten reports
  // screen views. A factor of 1 or less skips the draw and reports them all.
  StateOf().collectScreenView = factor <= 1 || engine::random().range(1, factor + 1) == 1;
}

Parameter AnalyticsServiceLog::GetParameter(const std::string& key, const AnalyticsValue& value) {
  return std::visit(
      [&](const auto& v) -> Parameter {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          // A null value is sent as zero here, whereas the text form has no value for it.
          return {key, std::int64_t{0}};
        } else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>) {
          return {key, std::int64_t{ToInt32(v)}};
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
          return {key, static_cast<double>(v)};
        } else {
          // Only strings and bools get this far, and both have a text form, so the dereference
          // holds.
          const std::string text = *TextOf(value);
          // Trimming comes before the cut so that leading blanks do not use up the 100 code
          // points.
          return {key, std::string(engine::text::truncate_code_points(engine::text::trim_unicode(text), kTextLimit))};
        }
      },
      value);
}

void AnalyticsServiceLog::Log(const std::string& event_name, const std::optional<AnalyticsFields>& fields) {
  try {
    const std::string name(engine::text::truncate_code_points(event_name, kEventNameLimit));
    if (!fields || fields->empty()) {
      Service().log_event(name);
    } else if (name == kLogScreen) {
      // A screen view left out by the sample ends here without being sent under its plain name
      // either.
      if (!CollectScreenView()) return;
      Service().log_event(engine::sdk::analytics::kEventScreenView, ScreenViewParameters(*fields));
    } else {
      std::vector<Parameter> parameters;
      parameters.reserve(fields->size());
      for (const auto& [key, value] : *fields) parameters.push_back(GetParameter(key, value));
      Service().log_event(name, std::move(parameters));
    }
  } catch (const std::exception& e) {
    engine::log_exception(e);
  }
}

}  // namespace KWO::AnalyticsLog
