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

namespace engine::sdk::analytics {

inline constexpr std::string_view kEventScreenView = "screen_view";
inline constexpr std::string_view kParameterScreenClass = "screen_class";
inline constexpr std::string_view kParameterScreenName = "screen_name";

struct Parameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
  friend bool operator==(const Parameter&, const Parameter&) = default;
};

struct LoggedEvent {
  std::string name;
  std::vector<Parameter> parameters;
  friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

// The analytics service stand-in: every event is kept in memory in order,
// appended as a JSON line to <persistent data>/sdk/analytics.jsonl and
// logged. A name over 40 characters or outside [A-Za-z0-9_] is recorded as
// given with a warning. Main thread only.
class AnalyticsService {
 public:
  explicit AnalyticsService(Engine& engine);
  explicit AnalyticsService(engine::analytics::JsonLinesFile::PathSource file) : file_(std::move(file)) {}

  void log_event(std::string_view name);
  void log_event(std::string_view name, std::vector<Parameter> parameters);

  const std::vector<LoggedEvent>& events() const { return events_; }

 private:
  engine::analytics::JsonLinesFile file_;
  std::vector<LoggedEvent> events_;
};

}  // namespace engine::sdk::analytics
