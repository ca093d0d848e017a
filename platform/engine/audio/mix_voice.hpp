#pragma once

#include <cstdint>

namespace engine {

// One voice as the mixer sees it. Plain data: the audio thread copies it
// around without allocating.
struct MixVoice {
  const std::int16_t* samples = nullptr;  // interleaved; null plays silence
  std::int64_t frames = 0;                // the clip's length in source samples
  int channels = 1;
  double rate = 0;                        // the clip's frequency
  double position = 0;                    // in source samples
  float pitch = 1;
  float volume = 1;                       // own volume, 0 when muted
  float gain = 0;                         // current gain, ramps towards volume x listener volume
  bool gain_set = false;                  // false until first mixed: then starts at its target
  bool playing = false;
  bool loop = false;
  bool ignore_listener_pause = false;
};

struct MixListener {
  float volume = 1;
  bool paused = false;
};

// Playing, not held by the listener pause and not halted by pitch 0.
bool voice_moves(const MixVoice& voice, const MixListener& listener) noexcept;

// Moves `position` by `delta` source samples through a clip of `frames`:
// wraps when looping; false, with the position back at 0, when the clip ends.
// A position within kEndTolerance of the end counts as the end.
bool advance_position(double& position, double delta, std::int64_t frames, bool loop) noexcept;

// Advances a moving voice by `seconds` of playback without producing sound;
// a non-looping voice that runs out stops at position 0.
void advance_voice(MixVoice& voice, const MixListener& listener, double seconds) noexcept;

}  // namespace engine
