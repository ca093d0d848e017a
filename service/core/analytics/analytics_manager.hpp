#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/engine.hpp"
#include "service/core/events/safe_event.hpp"

namespace KWO {

// A field value of an analytics event: what the message parser gives (text,
// 32-bit integers, single-precision numbers) or whatever a caller passes.
using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;
// The fields of one event, in insertion order with unique names.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;
// "No fields" (nullopt) is distinct from an empty map.
using AnalyticsEventHandler = Callback<void(const std::string&, const std::optional<AnalyticsFields>&)>;

// The analytics front of the service layer. It keeps the game's mode number,
// appended to screen names when above 0 (it keeps its value until the game
// changes it), and the sinks' event. Main thread only.
class AnalyticsManager {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    int game_mode = 0;
    SafeEvent<void(const std::string&, const std::optional<AnalyticsFields>&)> OnLogEvent;
  };

  static int& game_mode() { return StateOf().game_mode; }
  // The sinks' event: raised with every event that reaches them.
  static SafeEvent<void(const std::string&, const std::optional<AnalyticsFields>&)>& OnLogEvent() {
    return StateOf().OnLogEvent;
  }

 private:
  static State& StateOf() { return engine::Engine::current().module_state<State>(); }
};

}  // namespace KWO
