#pragma once

#include "engine/core/engine.hpp"

namespace KWO {

// The analytics front of the service layer. For now it keeps the game's mode
// number, appended to screen names when above 0; it keeps its value until
// the game changes it. Main thread only.
class AnalyticsManager {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    int game_mode = 0;
  };

  static int& game_mode() { return engine::Engine::current().module_state<State>().game_mode; }
};

}  // namespace KWO
