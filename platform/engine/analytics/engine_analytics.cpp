/*
 * Turns each analytics call into a JSON line through the shared recorder and keeps the result in
 * memory. An event reaches the file and the log before it joins the in-memory list, while a
 * setting updates its member first.
 */
#include "engine/analytics/engine_analytics.hpp"

#include "engine/analytics/event_recorder.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"

namespace engine::analytics {
namespace {

constexpr std::string_view kService = "Engine analytics";

}  // namespace

// The path is joined anew at each append from facts captured by reference, so the engine must
// outlive this object.
EngineAnalytics::EngineAnalytics(Engine& engine)
    : EngineAnalytics([&facts = engine.facts()] { return fs::join(facts.persistent_data_path(), "engine_analytics.jsonl"); }) {}

EngineAnalytics::EngineAnalytics(JsonLinesFile::PathSource file) : file_(std::move(file)) {}

void EngineAnalytics::custom_event(std::string_view name) { custom_event(name, {}); }

void EngineAnalytics::custom_event(std::string_view name, std::vector<Field> fields) {
  // Built while the fields are still intact, since they are moved into the in-memory list below.
  nlohmann::ordered_json fields_json = nlohmann::ordered_json::array();
  for (const Field& field : fields) fields_json.push_back(typed_field_json(field.key, field.value));
  record_event(file_, kService, "customEvent", name, std::move(fields_json));
  events_.push_back({std::string(name), std::move(fields)});
}

void EngineAnalytics::set_limit_user_tracking(bool limit) {
  limit_user_tracking_ = limit;
  record_setting(file_, kService, "setLimitUserTracking", limit);
}

void EngineAnalytics::set_device_stats_enabled(bool enabled) {
  device_stats_enabled_ = enabled;
  record_setting(file_, kService, "setDeviceStatsEnabled", enabled);
}

}  // namespace engine::analytics
