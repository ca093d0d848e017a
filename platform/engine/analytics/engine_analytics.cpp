#include "engine/analytics/engine_analytics.hpp"

#include <fmt/format.h>

#include "engine/analytics/event_name.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"

namespace engine::analytics {
namespace {

constexpr std::string_view kService = "Engine analytics";

struct ValueJson {
  nlohmann::ordered_json operator()(const std::string& text) const { return {{"type", "string"}, {"value", text}}; }
  nlohmann::ordered_json operator()(std::int32_t number) const { return {{"type", "int32"}, {"value", number}}; }
  nlohmann::ordered_json operator()(float number) const { return {{"type", "float"}, {"value", number}}; }
};

}  // namespace

nlohmann::ordered_json field_value_json(const FieldValue& value) { return std::visit(ValueJson{}, value); }

EngineAnalytics::EngineAnalytics(Engine& engine)
    : EngineAnalytics([&facts = engine.facts()] { return fs::join(facts.persistent_data_path(), "engine_analytics.jsonl"); }) {}

EngineAnalytics::EngineAnalytics(JsonLinesFile::PathSource file) : file_(std::move(file)) {}

void EngineAnalytics::custom_event(std::string_view name) { custom_event(name, {}); }

void EngineAnalytics::custom_event(std::string_view name, std::vector<Field> fields) {
  warn_about_event_name(kService, name);
  nlohmann::ordered_json fields_json = nlohmann::ordered_json::array();
  for (const Field& field : fields) {
    nlohmann::ordered_json entry = {{"key", field.key}};
    entry.update(field_value_json(field.value));
    fields_json.push_back(std::move(entry));
  }
  const nlohmann::ordered_json line = {{"call", "customEvent"}, {"name", name}, {"fields", fields_json}};
  file_.append(line);
  log_info(fmt::format("{}: {}", kService, line.dump()));
  events_.push_back({std::string(name), std::move(fields)});
}

void EngineAnalytics::set_limit_user_tracking(bool limit) {
  limit_user_tracking_ = limit;
  record_setting("setLimitUserTracking", limit);
}

void EngineAnalytics::set_device_stats_enabled(bool enabled) {
  device_stats_enabled_ = enabled;
  record_setting("setDeviceStatsEnabled", enabled);
}

void EngineAnalytics::record_setting(std::string_view call, bool value) {
  const nlohmann::ordered_json line = {{"call", call}, {"value", value}};
  file_.append(line);
  log_info(fmt::format("{}: {}", kService, line.dump()));
}

}  // namespace engine::analytics
