/*
 * Forwards each call straight to the authored event or the shared audio controller.
 */
#include "game/shell/kit/animation_event_handler.hpp"

#include "game/shell/audio/audio_controller.hpp"

namespace KWO {

void AnimationEventHandler::InvokeEvent() { animationEvent.invoke(); }

void AnimationEventHandler::PlaySound() { AudioController::PlaySound(sound); }

}  // namespace KWO
