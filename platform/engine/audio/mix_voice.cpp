/*
 * Decides whether a voice moves and carries its position through the clip, wrapping or ending it.
 */
#include "engine/audio/mix_voice.hpp"

#include <cmath>

#include "engine/audio/audio_output.hpp"

namespace engine {

bool voice_moves(const MixVoice& voice, const MixListener& listener) noexcept {
  return voice.playing && voice.pitch > 0 && !(listener.paused && !voice.ignore_listener_pause);
}

bool advance_position(double& position, double delta, std::int64_t frames, bool loop) noexcept {
  position += delta;
  const auto end = static_cast<double>(frames);
  if (position < end - kEndTolerance) return true;
  if (loop && frames > 0) {
    // One step may pass several loops: position 250 in 100 frames becomes 50.
    position = std::fmod(position, end);
    // A remainder such as 99.9999999 counts as the end, hence the next loop's start.
    if (position >= end - kEndTolerance) position = 0;
    return true;
  }
  position = 0;
  return false;
}

void advance_voice(MixVoice& voice, const MixListener& listener, double seconds) noexcept {
  if (!voice_moves(voice, listener)) return;
  if (!advance_position(voice.position, seconds * voice.rate * voice.pitch, voice.frames, voice.loop)) {
    voice.playing = false;
  }
}

}  // namespace engine
