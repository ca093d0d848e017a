#include "game/classic/ekler/ekler_decoration.hpp"
#include "game/classic/events/event_sound_controller.hpp"

// The end of a glazing animation: the next glaze may be chosen.
void EventSoundController::EndGlaze() {
  if (EklerDecoration::Instance()) EklerDecoration::Statics().IsGlaze = true;
}
