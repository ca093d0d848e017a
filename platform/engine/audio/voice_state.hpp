#pragma once

#include <cstdint>

#include "engine/audio/audio_clip_ref.hpp"
#include "engine/audio/mix_voice.hpp"

namespace engine {

using VoiceId = std::uint32_t;

// The main thread's view of one source's sound: the clip it holds and the
// playback state every backend works from.
struct VoiceState {
  AudioClipRef clip;
  MixVoice mix;
  bool in_use = false;
};

}  // namespace engine
