#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip_ref.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"
#include "service/content/audio/playing_sound.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/events/safe_event.hpp"

namespace KWO::Audio {

class AudioHandler;
class AudioStreamContainer;

// The clips of a playing sequence and how it goes on; the routine that plays
// them holds it while the stream does.
struct AudioSequenceStream {
  std::vector<engine::AudioClipRef> clips;
  std::vector<float> intervals;
  float length = 0;
  int repeats = 0;
};

// One engine audio source of a group and the sound it plays: its own volume,
// pitch and mute, the callbacks of its natural end and of any stop.
class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  static constexpr const char* wrongOnCompleteSubscribe =
      "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
      "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered when "
      "sound is interrupted.\nThe subscription will still be successful if you are confident that you are doing.";

  AudioStream(engine::Ref<engine::AudioSource> source, AudioStreamContainer& container);

  // The request's first clip once (`firstOnly`), else its clips in sequence.
  PlayingSound Play(const AudioHandler& request, bool firstOnly);
  // Stops now: the stop event runs once and is cleared, completion callbacks dropped.
  void Stop();
  // Fades out (a single pass no longer than its time left), then stops.
  void Stop(float fade_duration);
  // The natural end: stops, then runs the completion callbacks kept before.
  void CompleteStream();

  void SetVolume(float volume);
  // Times the time scale while the group handles it, unless the source ignores the pause.
  void SetPitch(float pitch);
  void SetMute(bool mute);
  // A sequence takes the count; a single clip loops below 0, plays once at 0 or 1.
  void SetLoops(int repetitions);
  void SetOutputMixerGroup(std::string group);
  void Pause(bool pause);
  void SetTime(float seconds);
  // Moves the own volume to `target` over `duration`, then calls back.
  void SetSmoothVolume(float duration, float target, Action callback);
  // The group volume (with its multiplier) or mute changed.
  void OnGroupVolume(float group_volume);
  void ApplyMute();
  // The group stopped or started handling the time scale.
  void ResetPitch();

  bool IsPlaying() const { return playing; }
  // Ignoring case; with the flag anywhere in a playing sequence.
  bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence = false) const;
  std::string GetClipName() const;
  bool IsAttachedTo(const engine::SceneObject& object) const;
  bool IsSequence() const { return sequence_playing != nullptr; }
  // A sequence's repetitions; for a single clip -1 when looping, else 0.
  int GetLoops() const;
  // 0.1 when not playing; a sequence's full length; else what is left at the pitch.
  float GetTimeLeft() const;
  // A sequence's full length; 0 without a clip.
  float GetLength() const;
  const engine::Ref<engine::AudioSource>& source() const { return src; }
  AudioStreamContainer& Container() const { return *container; }
  explicit operator bool() const { return src.get() != nullptr; }

  // One frame of waiting for the source's end, coupling the pitch to the
  // time scale when the group asks; false once it ended.
  bool WaitForEndAudio();
  // Straight to the engine log: errors always, the rest with the debug switch.
  void LogClip(std::string_view message, bool error = false) const;

  bool playing = false;
  bool paused = false;
  bool mute_self = false;
  float volume_self = 1;
  float pitch_self = 1;
  std::vector<Action> OnComplete;
  SafeEvent<void()> OnStop;

 private:
  void StartSoundStopMonitor();
  void KillSoundStopMonitor();
  void StartSequence(const AudioHandler& request);
  bool CouplesTimeScale() const;

  engine::Ref<engine::AudioSource> src;
  AudioStreamContainer* container;
  std::shared_ptr<AudioSequenceStream> sequence_playing;
  engine::RoutineHandle sequence_routine;
  engine::RoutineHandle sound_stop_monitor;
  engine::RoutineHandle smooth_volume_change_action;
};

// Seconds of `length` at `pitch`: by |pitch|, the largest finite float at 0.
float LengthAtPitch(double length, float pitch);

}  // namespace KWO::Audio
