#pragma once

#include "engine/core/routine.hpp"
#include "service/core/events/safe_event.hpp"
#include "service/core/events/subscription.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// The pause service: pausing sets the time scale to 0, pauses the audio
// listener and raises the pause event (tweens follow through TweenInit);
// unpausing restores them. A pause requested by code locks out the system's
// application pause until code unpauses. Main thread only.
struct PauseManager {
  struct State {
    explicit State(engine::Engine&) {}
    SafeEvent<void(bool)> pauseEvent;
    bool pauseState = false;
    bool allowAppPause = true;
  };

  // Undoes, at every physics step while paused, whatever raised the time
  // scale; ends at the first physics step after the unpause.
  class UpdateTimeScale final : public engine::Routine {
   public:
    bool move_next() override;
    const engine::Yield& current() const override { return fixedDelay; }
    void reset() override { started_ = false; }

    engine::Yield fixedDelay = engine::next_fixed_step();

   private:
    bool started_ = false;
  };

  static Subscription<void(bool)> OnPause();
  static bool pauseState();
  static bool allowAppPause();
  static bool IsPaused() { return pauseState(); }

  // A pause request by code.
  static void SetPause(bool pause);
  static void TogglePause() { SetPause(!pauseState()); }
  // The system's application pause: applied unless locked by code or while a
  // fullscreen ad shows.
  static void OnApplicationPause(bool pause);

  // Start-up hook: follows the application's pause events.
  static void StaticAwake();

 private:
  static void ApplyPauseState(bool paused);
};

}  // namespace KWO
