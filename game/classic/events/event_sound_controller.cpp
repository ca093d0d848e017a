/*
 * Gives access to the shared state and re-arms the sound and prompt flags whenever a receiver
 * awakes; the egg counters are left as they are.
 */
#include "game/classic/events/event_sound_controller.hpp"

#include "engine/core/engine.hpp"

EventSoundController::State& EventSoundController::Statics() {
  return engine::Engine::current().module_state<State>();
}


void EventSoundController::awake() {
  mixdis = true;
  IsEndFlour = true;
  auto& s = Statics();
  s.IsAddFurther = true;
  s.IsAddFurtherShugar = true;
}
