/*
 * Picks a random idle trigger for the mascot when "idle" comes up with the flag set; "idle_talk"
 * sets that flag again and clears the timer.
 */
#include "game/classic/kit/mascot_idle.hpp"

#include "engine/animator/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"

void MascotIdle::Step(engine::Animator& mascot, float dt, Timer timer) {
  const auto state = mascot.current_state_info(0);
  const bool picked = state.is_name("idle") && activrandomanimate;
  if (picked) {
    const int pick = engine::Engine::current().random().range(0, static_cast<int>(kRandomIdles.size()));
    mascot.set_trigger(kRandomIdles[static_cast<std::size_t>(pick)]);
    activrandomanimate = false;
    timeact = true;
    timeranimation = 0;
    // With Restarts the picking frame goes on and adds its own dt; with Stops counting starts a
    // frame later.
    if (timer == Timer::Stops) return;
  }
  if (state.is_name("idle_talk")) {
    activrandomanimate = true;
    timeact = false;
    timeranimation = 0;
  } else if (timeact) {
    timeranimation += dt;
    if (timeranimation >= kRepeat) {
      activrandomanimate = true;
      timeranimation = 0;
      timeact = timer == Timer::Restarts;
    }
  }
}
