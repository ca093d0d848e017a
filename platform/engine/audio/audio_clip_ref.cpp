/*
 * Guards the handle's dereference operators, testing for an empty handle first because the life
 * check needs a clip to ask.
 */
#include "engine/audio/audio_clip_ref.hpp"

#include "engine/core/errors.hpp"

namespace engine {

AudioClip& AudioClipRef::checked() const {
  if (!clip_) throw NullReferenceError("Object reference not set to an instance of an object.");
  if (!clip_->is_alive()) {
    throw MissingReferenceError("The object of type 'AudioClip' has been destroyed but you are still trying to access it.");
  }
  return *clip_;
}

}  // namespace engine
