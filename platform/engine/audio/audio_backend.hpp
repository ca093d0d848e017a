#pragma once

#include <span>

#include "engine/audio/mix_voice.hpp"
#include "engine/audio/voice_state.hpp"

namespace engine {

// How a voice changed: settings only (position and playing kept), a start
// from its current position, or a new position (set, rewound or cleared).
enum class VoiceChange { kSettings, kStart, kSeek };

// Where voices go: a device (SDL) or nowhere (null). Every call is made on
// the main thread.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // True when voices need their clips decoded (the backend produces sound).
  virtual bool renders() const = 0;
  virtual void voice_changed(VoiceId id, const VoiceState& voice, VoiceChange change) = 0;
  virtual void voice_released(VoiceId id) = 0;
  virtual void listener_changed(const MixListener& listener) = 0;
  // Once per frame, right after the time update, with the frame's unscaled
  // dt: brings positions and ends of the voices up to date.
  virtual void sync(std::span<VoiceState> voices, const MixListener& listener, double dt) = 0;
};

}  // namespace engine
