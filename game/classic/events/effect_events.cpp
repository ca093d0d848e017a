/*
 * Maps animation events to effect sounds played in the FX group. Each event carries the name of
 * its sound, and PlayEffect keeps the group in one place. The mixer is the exception: it also
 * depends on a flag kept in the receiver.
 */
#include "game/classic/events/event_sound_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace {
void PlayEffect(const char* name) { KWO::AudioController::PlaySound(name, KWO::StreamGroup::FX); }
}  // namespace

void EventSoundController::egg01() { PlayEffect("egg_01"); }
void EventSoundController::egg02() { PlayEffect("egg_02"); }
void EventSoundController::salt() { PlayEffect("salt"); }
void EventSoundController::shugar() { PlayEffect("shugar"); }
void EventSoundController::whitepowder() { PlayEffect("whitepowder"); }
void EventSoundController::oil() { PlayEffect("oil"); }
void EventSoundController::milk() { PlayEffect("milk"); }
void EventSoundController::cocoa() { PlayEffect("cocoa"); }
void EventSoundController::lime() { PlayEffect("lime"); }
void EventSoundController::soda() { PlayEffect("soda"); }
void EventSoundController::form() { PlayEffect("form"); }
void EventSoundController::owen() { PlayEffect("owen"); }
void EventSoundController::dough() { PlayEffect("dough"); }
void EventSoundController::boilin_oil_loop() { PlayEffect("boilin_oil_loop"); }

void EventSoundController::mixer() {
  // One mixer sound per awake: the flag starts true, the first event plays and clears it, and
  // later events stop here.
  if (!mixdis) return;
  PlayEffect("mixer");
  mixdis = false;
}
