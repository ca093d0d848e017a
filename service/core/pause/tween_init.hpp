#pragma once

#include <optional>
#include <vector>

#include "tween/tween.hpp"

namespace engine {
class Engine;
}

namespace KWO::Initialize {

// Sets the tweening library up and pauses the running tweens with the game:
// tweens the game had paused itself stay paused after the unpause.
struct TweenInit {
  struct State {
    explicit State(engine::Engine&) {}
    // The tweens the last pause paused; none while not paused by it.
    std::optional<std::vector<engine::tw::Tween>> pausedTweens;
  };

  // Start-up hook: initializes the library (verbose in the editor, errors
  // only elsewhere) and follows the pause service.
  static void InitDefault();
  static void OnPause(bool paused);
  static const std::optional<std::vector<engine::tw::Tween>>& pausedTweens();
};

}  // namespace KWO::Initialize
