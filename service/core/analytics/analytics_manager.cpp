/*
 * Funnels every way of logging an event into one Log overload, which checks the name length,
 * prints and validates in the editor, and on mobile hands the event to the OnLogEvent handlers.
 * Text messages are first split into typed fields. Changes of the active scene take the same path
 * as LogScreen events, after the OnScreenViewLog handlers have had a chance to alter the screen
 * name. Handlers run one by one under Guarded, so a failing one is logged and the others still
 * run.
 */
#include "service/core/analytics/analytics_manager.hpp"

#include <exception>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/text/number_text.hpp"
#include "engine/text/utf8.hpp"
#include "service/core/logging/kwo_debug.hpp"

namespace KWO {

namespace {

AnalyticsManager::State& StateOf() { return engine::Engine::current().module_state<AnalyticsManager::State>(); }

// Runs `call`; a failure is logged as an exception with `context` on the
// Analytics channel.
template <class Call>
void Guarded(std::string_view context, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    KWODebugExtensions::Exception(KWODebug::Analytics, context, e);
  } catch (...) {
    // A thrown value that is no std::exception carries no text to log, so a fixed one is used.
    KWODebugExtensions::Exception(KWODebug::Analytics, context, std::runtime_error("unknown exception"));
  }
}

// The pieces of `text` between separators, empty ones dropped.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
  // The pieces are views into `text`, which must outlive them.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further separator, find gives npos and min turns it into the text's end; start
    // then passes the size and the loop stops. "a,,b" split at "," gives "a" and "b", as the
    // middle piece has no length.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// Digits with one "." give a float, digits only (or nothing) a 32-bit
// integer, when they parse as one; anything else stays text.
AnalyticsValue TypedValue(std::string_view text) {
  // "12" becomes an integer and "1.5" a float, while "-3" and "1.2.3" stay text because a sign or
  // a second point ends the scan.
  bool seen_point = false;
  for (const char c : text) {
    if (c == '.' && !seen_point) {
      seen_point = true;
    } else if (c < '0' || c > '9') {
      return std::string(text);
    }
  }
  if (seen_point) {
    if (const std::optional<float> number = engine::text::parse_float(text)) return *number;
  } else if (const std::optional<std::int32_t> number = engine::text::parse_int32(text)) {
    // Digits beyond the 32-bit range, such as 3000000000, do not fit this type and fall through to
    // text.
    return *number;
  }
  return std::string(text);
}

void OnActiveSceneChanged(const engine::Scene& next) {
  std::string name = next.name();
  if (name == "None") return;
  const int mode = AnalyticsManager::game_mode();
  // With mode 2 the scene "Menu" is reported as "Menu_2"; with mode 0 it stays "Menu".
  if (mode > 0) name += "_" + std::to_string(mode);
  // The handlers share one `name` by reference, so what one writes is seen by the next and by the
  // log call below.
  AnalyticsManager::OnScreenViewLog().InvokeEach([&](const AnalyticsManager::ScreenViewHandler& handler) {
    Guarded("OnScreenViewLog", [&] { handler(name, next); });
  });
  // A handler can suppress the LogScreen event by emptying the name.
  if (!name.empty()) AnalyticsManager::Log(AnalyticsEvents::LogScreen, name);
}

}  // namespace

AnalyticsManager::State::State(engine::Engine& engine) {
  // Subscribed when the module state is built, so scene changes before that are not logged.
  engine.active_scene_changed().add([](const engine::Scene&, const engine::Scene& next) { OnActiveSceneChanged(next); });
}

int& AnalyticsManager::game_mode() { return StateOf().game_mode; }

CopyOnWriteEvent<void(const std::string&, const AnalyticsManager::Fields&)>& AnalyticsManager::OnLogEvent() {
  return StateOf().OnLogEvent;
}

CopyOnWriteEvent<void(std::string&, engine::Scene)>& AnalyticsManager::OnScreenViewLog() {
  return StateOf().OnScreenViewLog;
}

void AnalyticsManager::Log(std::string_view event_name, const Fields& fields) {
  State& state = StateOf();
  // Counts code points, not bytes, so a two-byte letter such as "é" uses up one character of the
  // limit.
  const std::size_t length = engine::text::code_point_count(event_name);
  if (length == 0 || length > event_name_limit) {
    KWODebugExtensions::Error(KWODebug::Analytics, "Invalid parameter name: Param names can be 1.." +
                                                       std::to_string(event_name_limit) + " characters long!");
    return;
  }
  const engine::ApplicationFacts& facts = engine::Engine::current().facts();
  if (facts.is_editor()) {
    // Asked first to spare building the field text when the channel is off.
    if (KWODebugExtensions::IsEnabled(KWODebug::Analytics)) {
      KWODebugExtensions::Log(KWODebug::Analytics, std::string(event_name) + " " + ConvertFieldsToString(fields));
    }
    // In the editor a bad event name or field name drops the whole event; these character checks
    // do not run elsewhere.
    if (!validateParam(event_name)) return;
    if (fields) {
      for (const auto& [name, value] : *fields) {
        if (!validateParam(name)) return;
      }
    }
  }
  // The length check and the editor output come before this, so they work on platforms where no
  // handler is called.
  if (!facts.is_mobile()) return;
  const std::string name(event_name);
  state.OnLogEvent.InvokeEach([&](const EventHandler& handler) { Guarded("Log Event", [&] { handler(name, fields); }); });
}

void AnalyticsManager::Log(AnalyticsEvents event, const Fields& fields) { Log(engine::enum_name(event), fields); }

void AnalyticsManager::Log(std::string_view event_name, const AnalyticsValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  // Null and empty text mean "no fields", but 0 and false are real values and are sent under the
  // default field name.
  const bool empty = std::holds_alternative<std::monostate>(value) || (text && text->empty());
  Log(event_name, empty ? Fields() : Fields(AnalyticsFields{{std::string(default_field_name), value}}));
}

void AnalyticsManager::Log(AnalyticsEvents event, const AnalyticsValue& value) { Log(engine::enum_name(event), value); }

// Unlike the overload without a field name, this keeps the field even when its value is null or
// empty.
void AnalyticsManager::Log(std::string_view event_name, std::string_view field_name, const AnalyticsValue& value) {
  Log(event_name, Fields(AnalyticsFields{{std::string(field_name), value}}));
}

void AnalyticsManager::Log(AnalyticsEvents event, std::string_view field_name, const AnalyticsValue& value) {
  Log(engine::enum_name(event), field_name, value);
}

void AnalyticsManager::LogEvent(std::string_view event_name, std::string_view message) {
  // Only an empty message gives "no fields"; one made of field separators alone gives a field set
  // that is present but empty.
  Log(event_name, message.empty() ? Fields() : Fields(ConvertStringToFieldss(message)));
}

void AnalyticsManager::LogEvent(AnalyticsEvents event, std::string_view message) {
  LogEvent(engine::enum_name(event), message);
}

void AnalyticsManager::LogStartApplication() { Log(AnalyticsEvents::StartApplication, Fields()); }

AnalyticsFields AnalyticsManager::ConvertStringToFieldss(std::string_view message) {
  AnalyticsFields fields;
  for (const std::string_view piece : SplitDroppingEmpty(message, field_separator)) {
    const std::vector<std::string_view> parts = SplitDroppingEmpty(piece, value_separator);
    if (parts.size() == 1) {
      // A piece without a value is stored under the default name, so two such pieces in one
      // message make Add throw, as any repeated name does, and the exception reaches the caller.
      fields.Add(std::string(default_field_name), std::string(parts[0]));
    } else {
      // The value is trimmed before typing, so " 12 " can become an integer; the name is kept as
      // written. Parts after the second are ignored.
      fields.Add(std::string(parts[0]), TypedValue(engine::text::trim(parts[1])));
    }
  }
  return fields;
}

// Writes the layout that ConvertStringToFieldss reads, but types are lost: the text "12" and the
// integer 12 look the same. Absent and empty fields both give an empty string.
std::string AnalyticsManager::ConvertFieldsToString(const Fields& fields) {
  std::string out;
  if (!fields) return out;
  for (const auto& [name, value] : *fields) {
    if (!out.empty()) out += field_separator;
    out += name;
    out += value_separator;
    out += AnalyticsValueText(value);
  }
  return out;
}

bool AnalyticsManager::validateParam(std::string_view param) {
  // "level_1" passes, while "level.1" fails on its point.
  if (param.find_first_of(" :.") == std::string_view::npos) return true;
  KWODebugExtensions::Error(KWODebug::Analytics,
                            "Invalid parameter name: Param names may only contain alphanumeric characters and "
                            "underscores '_', and must start with an alphabetic character.\nName: " +
                                std::string(param));
  return false;
}

}  // namespace KWO
