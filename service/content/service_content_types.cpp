#include "service/content/service_content_types.hpp"

#include "engine/core/registration.hpp"
#include "service/content/audio/audio_handler.hpp"

namespace KWO {

void RegisterServiceContentTypes() {
  engine::register_value_type<Audio::AudioHandler>(
      {.short_name = "AudioHandler", .full_name = "KWO.Audio.AudioHandler", .module = "service_content"});
  Audio::AudioHandler::DescribeFields();
}

}  // namespace KWO
