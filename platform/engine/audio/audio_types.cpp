/*
 * Registers the audio components and binds the source's authored fields by name to its private
 * members, which it reaches as a friend of AudioSource.
 */
#include "engine/audio/audio_types.hpp"

#include "engine/audio/audio_clip_codec.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"

namespace engine {

void register_audio_types() {
  register_component<AudioSource>({.short_name = "AudioSource", .full_name = "Engine.AudioSource", .module = "engine"});
  // voice_ is left out because it is an id in the running AudioSystem, created on demand.
  describe<AudioSource>()
      .field("clip", &AudioSource::clip_)
      .field("volume", &AudioSource::volume_)
      .field("pitch", &AudioSource::pitch_)
      .field("loop", &AudioSource::loop_)
      .field("mute", &AudioSource::mute_)
      .field("ignore_listener_pause", &AudioSource::ignore_listener_pause_)
      .field("play_on_enable", &AudioSource::play_on_enable_)
      .field("mixer_group", &AudioSource::mixer_group_);
  // The listener adds no members, so there are no fields to describe.
  register_component<AudioListener>(
      {.short_name = "AudioListener", .full_name = "Engine.AudioListener", .module = "engine"});
}

}  // namespace engine
