/*
 * Converts the game's group to the int the service audio expects; the enum's values must therefore
 * match the service's group indices.
 */
#include "game/shell/audio/audio_handler_extensions.hpp"

#include "service/content/audio/audio_controller_base.hpp"

namespace KWO {

Audio::AudioHandler& AudioHandlerExtensions::Group(Audio::AudioHandler& handler, StreamGroup group) {
  return handler.Group(static_cast<int>(group));
}

Audio::AudioStreamContainer& AudioHandlerExtensions::Container(StreamGroup type) {
  return Audio::AudioControllerBase::GetGroup(static_cast<int>(type));
}

}  // namespace KWO
