/*
 * Records each event twice, through the shared event recorder for the file and as a LoggedEvent in
 * memory, in call order.
 */
#include "sdk/analytics/analytics_service.hpp"

#include "engine/analytics/event_recorder.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"

namespace engine::sdk::analytics {

// The path is worked out by a callable that holds the facts by reference, so they must outlive it.
AnalyticsService::AnalyticsService(Engine& engine)
    : AnalyticsService([&facts = engine.facts()] { return fs::join(facts.persistent_data_path(), "sdk/analytics.jsonl"); }) {}

void AnalyticsService::log_event(std::string_view name) { log_event(name, {}); }

void AnalyticsService::log_event(std::string_view name, std::vector<Parameter> parameters) {
  nlohmann::ordered_json fields = nlohmann::ordered_json::array();
  for (const Parameter& parameter : parameters) {
    fields.push_back(engine::analytics::typed_field_json(parameter.name, parameter.value));
  }
  engine::analytics::record_event(file_, "Analytics (stand-in)", "logEvent", name, std::move(fields));
  // The parameters are moved only now, because the loop above still reads them.
  events_.push_back({std::string(name), std::move(parameters)});
}

}  // namespace engine::sdk::analytics
