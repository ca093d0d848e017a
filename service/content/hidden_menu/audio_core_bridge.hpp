#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace KWO {

// Lets the tester overlay couple the audio groups to the time scale without
// depending on the audio controller: the controller registers the hook when
// its state is made. No hook, or a hook that fails, changes nothing.
struct AudioCoreBridge {
  struct State {
    explicit State(engine::Engine&) {}
    std::function<void(bool)> handleTimeScale;
  };

  static void RegisterHandleTimeScale(std::function<void(bool)> hook);
  static void ChangeHandleTimeScaleForAudio(bool handle);
};

}  // namespace KWO
