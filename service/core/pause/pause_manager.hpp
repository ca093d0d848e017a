#pragma once

#include "engine/core/engine.hpp"

namespace KWO {

// The pause service's state, read by input handlers that ignore touches
// while the game is paused.
class PauseManager {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    bool pauseState = false;
  };

  PauseManager() = delete;
  static bool& pauseState() { return engine::Engine::current().module_state<State>().pauseState; }
};

}  // namespace KWO
