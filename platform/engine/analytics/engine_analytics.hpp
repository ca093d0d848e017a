#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/analytics/json_lines_file.hpp"

namespace engine {
class Engine;
}

namespace engine::analytics {

using FieldValue = std::variant<std::string, std::int32_t, float>;

struct Field {
  std::string key;
  FieldValue value;
  friend bool operator==(const Field&, const Field&) = default;
};

struct CustomEvent {
  std::string name;
  std::vector<Field> fields;  // in the caller's order
  friend bool operator==(const CustomEvent&, const CustomEvent&) = default;
};

// The engine's own analytics, as a recording implementation: every call is
// kept in memory in order, appended as a JSON line to
// <persistent data>/engine_analytics.jsonl and logged. Names are recorded as
// given; an invalid one adds a warning. Main thread only.
class EngineAnalytics {
 public:
  explicit EngineAnalytics(Engine& engine);
  explicit EngineAnalytics(JsonLinesFile::PathSource file);

  void custom_event(std::string_view name);
  void custom_event(std::string_view name, std::vector<Field> fields);
  void set_limit_user_tracking(bool limit);
  void set_device_stats_enabled(bool enabled);

  const std::vector<CustomEvent>& events() const { return events_; }
  bool limit_user_tracking() const { return limit_user_tracking_; }
  bool device_stats_enabled() const { return device_stats_enabled_; }
  std::string file_path() const { return file_.path(); }

 private:
  JsonLinesFile file_;
  std::vector<CustomEvent> events_;
  bool limit_user_tracking_ = false;
  bool device_stats_enabled_ = true;
};

}  // namespace engine::analytics
