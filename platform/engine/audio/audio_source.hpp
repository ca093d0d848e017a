#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/audio/audio_clip_ref.hpp"
#include "engine/audio/voice_state.hpp"
#include "engine/core/component.hpp"

namespace engine {

class AudioSystem;

// Plays one clip at a time through the engine's audio. Any number per
// object; a new source stays silent until played (or, with play_on_enable,
// until it becomes enabled and active). Disabling the source or deactivating
// its object stops it; destroying it also frees its voice. Main thread only.
class AudioSource : public Component {
 public:
  const AudioClipRef& clip() const { return clip_; }
  // Another clip (or none) stops and rewinds the source.
  void set_clip(AudioClipRef clip);

  // Clamped to [0, 1]; NaN gives 0.
  float volume() const { return volume_; }
  void set_volume(float volume);
  // Playback-rate multiplier clamped to [0, 4]; 0 halts (playing, frozen, silent).
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  // Silences without touching volume, position or is_playing.
  bool mute() const { return mute_; }
  void set_mute(bool mute);
  bool ignore_listener_pause() const { return ignore_listener_pause_; }
  void set_ignore_listener_pause(bool ignore);
  bool play_on_enable() const { return play_on_enable_; }
  void set_play_on_enable(bool play) { play_on_enable_ = play; }
  // An opaque tag, stored and returned; the mixer ignores it.
  const std::string& mixer_group() const { return mixer_group_; }
  void set_mixer_group(std::string group) { mixer_group_ = std::move(group); }

  // From the current position; does nothing on a playing source. Without a
  // live clip, or on a disabled source, logs a warning instead.
  void play();
  // Not playing, position 0.
  void stop();
  // Not playing, position kept; play() or resume() continue from it.
  void pause();
  void resume() { play(); }

  // True from play() until stop, pause, a natural end or a clip change, also
  // while the listener pause or pitch 0 freezes the position.
  bool is_playing() const;
  // Position in seconds and in source samples; setting clamps to
  // [0, last sample] and seeks when playing. 0 without a live clip.
  float time() const;
  void set_time(float seconds);
  std::int64_t time_samples() const;
  void set_time_samples(std::int64_t samples);

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend void register_audio_types();
  AudioSystem& system() const;
  VoiceId voice();
  const VoiceState* voice_state() const;
  void apply_settings();

  // Authored fields.
  AudioClipRef clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool ignore_listener_pause_ = false;
  bool play_on_enable_ = false;
  std::string mixer_group_;

  std::optional<VoiceId> voice_;
};

}  // namespace engine
