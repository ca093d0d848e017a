#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip_ref.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/events/safe_event.hpp"

namespace KWO::Audio {

class AudioStreamContainer;

// One engine audio source of a group and the sound it plays: its own volume,
// pitch and mute, the callbacks of its natural end and of any stop.
class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  AudioStream(engine::Ref<engine::AudioSource> source, AudioStreamContainer& container);

  // Plays one clip from `start_time` (wrapped into the clip). Completion
  // callbacks replace the previous ones; the stop event starts empty.
  void Play(const engine::AudioClipRef& clip, bool loop, float start_time, Action on_complete);
  // Plays the clips one after another, each after its interval (absent
  // clips skipped); an interval past the last clip is waited at the end of
  // each pass. Repeats 0 or 1 play once, n >= 2 n times, negative forever.
  // `length` is what the time left reports while it plays.
  void PlaySequence(std::vector<engine::AudioClipRef> clips, std::vector<float> intervals, int repeats, float length);
  // Stops now: the stop event runs once and is cleared, completion callbacks dropped.
  void Stop();
  // The natural end: stops, then runs the completion callbacks kept before.
  void CompleteStream();

  // Looping ends the completion monitor; a single pass starts it.
  void SetLoop(bool loop);
  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetMute(bool mute);
  // The group volume or mute changed.
  void ApplyVolume();
  void ApplyMute();

  bool IsPlaying() const { return playing; }
  bool IsPlayingClip(std::string_view clip_name) const;
  // 0.1 when not playing; else what is left at the current pitch.
  float GetTimeLeft() const;
  // 0 without a clip.
  float GetLength() const;

  const engine::Ref<engine::AudioSource>& source() const { return src; }

  bool playing = false;
  bool mute_self = false;
  float volume_self = 1;
  float pitch_self = 1;
  std::vector<Action> OnComplete;
  SafeEvent<void()> OnStop;

 private:
  // Settings of the stream onto its source before a start.
  engine::AudioSource* Prepare();
  void StartMonitor();
  void EndMonitor();

  engine::Ref<engine::AudioSource> src;
  AudioStreamContainer* container;
  engine::RoutineHandle sound_stop_monitor;
  bool sequence_playing = false;
  int sequence_repeats = 0;
  float sequence_length = 0;
};

// Seconds of `length` at `pitch`: by |pitch|, the largest finite float at 0.
float LengthAtPitch(double length, float pitch);

}  // namespace KWO::Audio
