#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip_ref.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/routine.hpp"
#include "service/core/events/callback.hpp"

namespace KWO::Audio {

class AudioStream;

// A caller's handle on a started sound. Every handle of a sound empties when
// the sound stops; all empty handles equal the shared Empty, and a default
// handle is one of them. Setters act only while the sound plays; getters give
// neutral values on an empty handle. A handle whose sound has stopped logs
// each guarded access (the shared Empty never does).
class PlayingSound {
 public:
  static const PlayingSound Empty;

  PlayingSound() = default;
  explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);

  bool HasStream() const { return state_ && state_->stream; }
  bool IsPlaying() const;

  // On an empty handle the callback runs on the next frame.
  const PlayingSound& OnComplete(Action callback) const;
  const PlayingSound& OnStop(Action callback) const;
  // A negative volume is 1.
  const PlayingSound& Volume(float value) const;
  const PlayingSound& Pitch(float value) const;
  const PlayingSound& MixerGroup(std::string group) const;
  const PlayingSound& Mute(bool value) const;
  const PlayingSound& Time(float seconds) const;
  const PlayingSound& Loops(int repetitions) const;
  const PlayingSound& Loop(bool value) const { return Loops(value ? -1 : 0); }
  const PlayingSound& Pause(bool value) const;
  const PlayingSound& FadeVolume(float target, float duration, Action callback) const;

  float Volume() const;
  float Pitch() const;
  std::string MixerGroup() const;
  bool Mute() const;
  float Time() const;
  bool IgnoreListenerPause() const;
  engine::AudioClipRef Clip() const;
  bool Loop() const { return Loops() < 0; }
  // A sequence's repetitions; for a single clip -1 when looping, else 0.
  int Loops() const;
  bool IsSequence() const;
  bool IsPaused() const;

  // Stop callbacks run, completion callbacks are dropped.
  void Stop() const;
  void Stop(float fade_duration) const;
  // 0.1 when empty.
  float TimeLeft() const;
  float Length() const;
  explicit operator float() const { return TimeLeft(); }

  // Goes on while the handle has a stream; an empty handle goes on while
  // new sounds are refused.
  engine::RoutinePtr Wait() const;
  // The source of a pooled stream; false for a caller's own source or none.
  bool TryGetSource(engine::AudioSource*& source) const;
  // Leaves the sound: this handle becomes empty, the sound plays on.
  void Dispose() const;

  friend bool operator==(const PlayingSound& a, const PlayingSound& b) { return a.stream() == b.stream(); }

 private:
  struct State {
    std::shared_ptr<AudioStream> stream;
    bool allowWarnings = false;
  };
  const std::shared_ptr<AudioStream>& stream() const;
  // The stream, or null after logging when the sound has stopped.
  AudioStream* Access() const;

  std::shared_ptr<State> state_;
};

}  // namespace KWO::Audio
