/*
 * Lets play requests and group lookups be written with StreamGroup values instead of plain ints.
 */
#pragma once

#include "game/shell/audio/stream_group.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/content/audio/audio_stream_container.hpp"

namespace KWO {

// Group-typed additions to the play request.
struct AudioHandlerExtensions {
  static Audio::AudioHandler& Group(Audio::AudioHandler& handler, StreamGroup group = StreamGroup::FX);
  // A second name for Group, with the same default and result.
  static Audio::AudioHandler& SetGroup(Audio::AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return Group(handler, group);
  }
  static Audio::AudioStreamContainer& Container(StreamGroup type);
};

}  // namespace KWO
