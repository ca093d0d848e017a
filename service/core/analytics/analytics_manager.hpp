#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/scene.hpp"
#include "service/core/analytics/analytics_events.hpp"
#include "service/core/analytics/analytics_fields.hpp"
#include "service/core/events/copy_on_write_event.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// The single entry through which the system records analytics events. It
// checks event names, turns a compact message into typed fields, logs events
// in the Editor profile and hands them, on mobile profiles only, to the
// subscribed sinks; every change of the active scene records a screen event.
// "No fields" (nullopt) is distinct from an empty field set. Main thread only.
class AnalyticsManager {
 public:
  using Fields = std::optional<AnalyticsFields>;
  using EventHandler = Callback<void(const std::string& event_name, const Fields& fields)>;
  // The screen name may be changed or cleared by the handler.
  using ScreenViewHandler = Callback<void(std::string& screen_name, engine::Scene scene)>;

  static constexpr char field_separator = ';';
  static constexpr char value_separator = ':';
  static constexpr std::size_t event_name_limit = 40;
  static constexpr std::string_view default_field_name = "message";
  static constexpr std::string_view debug_mode_editor_prefs = "analyticsdebugmodeeditro";

  // The per-engine state; made at the first use, when it attaches the screen
  // events to the engine's active-scene change.
  struct State {
    explicit State(engine::Engine& engine);
    int game_mode = 0;
    CopyOnWriteEvent<void(const std::string&, const Fields&)> OnLogEvent;
    CopyOnWriteEvent<void(std::string&, engine::Scene)> OnScreenViewLog;
  };

  // A mode number of the game, appended to screen names when above 0.
  static int& game_mode();

  static CopyOnWriteEvent<void(const std::string&, const Fields&)>& OnLogEvent();
  static CopyOnWriteEvent<void(std::string&, engine::Scene)>& OnScreenViewLog();

  static void Log(std::string_view event_name, const Fields& fields);
  static void Log(AnalyticsEvents event, const Fields& fields);
  // One field "message" = value; no fields for a null or empty value.
  static void Log(std::string_view event_name, const AnalyticsValue& value);
  static void Log(AnalyticsEvents event, const AnalyticsValue& value);
  static void Log(std::string_view event_name, std::string_view field_name, const AnalyticsValue& value);
  static void Log(AnalyticsEvents event, std::string_view field_name, const AnalyticsValue& value);
  // The fields parsed from the message; no fields for an empty message.
  // Throws engine::ArgumentError for a repeated field name.
  static void LogEvent(std::string_view event_name, std::string_view message);
  static void LogEvent(AnalyticsEvents event, std::string_view message);
  static void LogStartApplication();

  // "level:3;time:12.5;result:win" gives level = 3, time = 12.5f and
  // result = "win"; a piece without ":" is the field "message". Throws
  // engine::ArgumentError for a repeated field name.
  static AnalyticsFields ConvertStringToFieldss(std::string_view message);
  // "name:value" pairs joined by ";" in order; empty for no fields.
  static std::string ConvertFieldsToString(const Fields& fields);
  // False (with the error) for a name holding a blank, ":" or ".".
  static bool validateParam(std::string_view param);
};

}  // namespace KWO
