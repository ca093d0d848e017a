#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/voice_state.hpp"
#include "engine/core/frame_hooks.hpp"

namespace engine {

class Time;

// What a source sets on its voice besides the clip and the position.
struct VoiceSettings {
  float volume = 1;  // already clamped to [0, 1]
  float pitch = 1;   // already clamped to [0, 4]
  bool mute = false;
  bool loop = false;
  bool ignore_listener_pause = false;
};

// The engine's audio: one voice per source, the global listener and the
// backend they play through (null until the application picks another).
// Once per frame, right after the time update, voices whose clip died stop
// and the backend brings positions and ends up to date. Main thread only.
class AudioSystem {
 public:
  AudioSystem(FrameHooks& hooks, const Time& time);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The current voices and listener carry over to the new backend.
  void set_backend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // The listener: volume clamped to [0, 1] (NaN gives 0) and otherwise kept
  // as given; it scales every source. Its pause freezes every source that
  // does not ignore it.
  void set_listener_volume(float volume);
  float listener_volume() const { return listener_.volume; }
  void set_listener_paused(bool paused);
  bool listener_paused() const { return listener_.paused; }

  VoiceId create_voice();
  // Stops the voice and frees its slot.
  void release_voice(VoiceId id);
  const VoiceState& voice(VoiceId id) const { return voices_.at(id); }

  // Plays from the current position; a playing voice is left alone.
  void play(VoiceId id);
  // Stops, keeping the position.
  void pause(VoiceId id);
  // Stops and rewinds.
  void stop(VoiceId id);
  // Stops, rewinds and holds the new clip (or none).
  void set_clip(VoiceId id, AudioClipRef clip);
  // Position in source samples, clamped to [0, last sample].
  void seek(VoiceId id, double position);
  void apply(VoiceId id, const VoiceSettings& settings);

 private:
  void sync_frame();
  void changed(VoiceId id, VoiceChange change);
  void bind_clip_data(VoiceState& voice);
  VoiceState& edit(VoiceId id);

  FrameHooks& hooks_;
  const Time& time_;
  FrameHooks::HookId hook_ = 0;
  std::unique_ptr<AudioBackend> backend_;
  MixListener listener_;
  std::vector<VoiceState> voices_;
  std::vector<VoiceId> free_ids_;
};

}  // namespace engine
