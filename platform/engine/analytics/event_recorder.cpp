/*
 * Shapes analytics calls and settings into JSON objects, which one helper appends to the file and
 * then logs.
 */
#include "engine/analytics/event_recorder.hpp"

#include <fmt/format.h>

#include "engine/analytics/event_name.hpp"
#include "engine/log/log.hpp"

namespace engine::analytics {
namespace {

void append_and_log(JsonLinesFile& file, std::string_view service, const nlohmann::ordered_json& line) {
  file.append(line);
  // The replace handler keeps invalid UTF-8 from throwing.
  log_info(fmt::format("{}: {}", service, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

}  // namespace

void record_event(JsonLinesFile& file, std::string_view service, std::string_view call, std::string_view name,
                  nlohmann::ordered_json fields) {
  warn_about_event_name(service, name);
  // Each inner pair starts with a string, so the list becomes an object, and the ordered type
  // keeps this key order.
  append_and_log(file, service, {{"call", call}, {"name", name}, {"fields", std::move(fields)}});
}

void record_setting(JsonLinesFile& file, std::string_view service, std::string_view call, bool value) {
  append_and_log(file, service, {{"call", call}, {"value", value}});
}

}  // namespace engine::analytics
