#pragma once

#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip_ref.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/routine.hpp"
#include "service/content/audio/playing_sound.hpp"
#include "service/core/events/callback.hpp"

namespace KWO::Audio {

class AudioStreamContainer;

// The warning of a request with clips that is dropped without a start, with
// where the request was made. Moves hand the warning over; Editor profile only.
class StartCallStack {
 public:
  StartCallStack() = default;
  explicit StartCallStack(std::string text) : text_(std::move(text)) {}
  StartCallStack(StartCallStack&& other) noexcept : text_(std::exchange(other.text_, {})) {}
  StartCallStack& operator=(StartCallStack&& other) noexcept;
  StartCallStack(const StartCallStack&) = delete;
  StartCallStack& operator=(const StartCallStack&) = delete;
  ~StartCallStack();

  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

// A chained play request: options set before Start shape the sound; Start
// gives the handle (the shared Empty when there is nothing to play or sounds
// are refused, with the callbacks still run later). Started once; options
// set afterwards forward to the handle, or are refused when they only shape
// a start. Also authored data: its first four fields are editable.
class AudioHandler {
 public:
  AudioHandler() = default;
  explicit AudioHandler(std::vector<engine::AudioClipRef> clips,
                        std::source_location call_site = std::source_location::current());
  AudioHandler(AudioHandler&&) noexcept = default;
  AudioHandler& operator=(AudioHandler&&) noexcept = default;

  // The authored fields, for the field registry.
  static void DescribeFields();

  // Only before the start.
  AudioHandler& Group(int group);
  AudioHandler& LikeVoice();
  AudioHandler& LikeMusic();
  AudioHandler& AllowDuplicate(bool allow);
  AudioHandler& IgnorePause(bool ignore);
  // The pause before each clip; one more entry is the pause after the last.
  AudioHandler& Intervals(std::vector<float> values);
  // Added element by element over the common length, or taken as they are
  // when there are none yet; an empty list does nothing.
  AudioHandler& AddIntervals(std::span<const float> values);
  AudioHandler& StartTime(float seconds);

  // Stored, and forwarded to the handle once started.
  // A negative volume is 1.
  AudioHandler& Volume(float value);
  AudioHandler& Loop(bool value);
  AudioHandler& Loops(int repetitions);
  AudioHandler& Pitch(float value);
  AudioHandler& MixerGroup(std::string group);
  // A null callback is ignored.
  AudioHandler& OnComplete(Action callback);
  AudioHandler& OnStop(Action callback);
  AudioHandler& DisableManagedStopCall();
  // Kept for older callers; does nothing.
  AudioHandler& Source(engine::AudioSource&) { return *this; }
  // The request's call site is not reported any more.
  AudioHandler& DisableWarning();

  float Volume() const { return volume; }
  bool Loop() const { return loop; }
  float Pitch() const { return pitch; }
  const std::vector<engine::AudioClipRef>& Clips() const { return audio_clips; }
  const std::vector<float>& Intervals() const { return intervals; }

  // On a pooled stream of the group, or around the caller's own source (the
  // caller stops such sounds before destroying the source).
  PlayingSound Start();
  PlayingSound Start(engine::AudioSource& custom_src);
  // Start unless the sound plays, then the handle.
  PlayingSound Playing();
  engine::RoutinePtr Wait() { return Playing().Wait(); }
  // A voice line: `speaking` gets true at once and false when the line
  // completes. A muted group starts nothing and gives Empty.
  PlayingSound StartPhrase(Callback<void(bool)> speaking);
  bool isSoundStarted() const { return playingSound.IsPlaying(); }

  // 0.1 + the pauses before present clips (a pause before an absent clip
  // carries on) + per present clip a frame and its length at the pitch.
  float CalculateFullLength() const;
  // Started: the time left. Else starts it: its full length, or 0.1.
  explicit operator float();

 private:
  friend class AudioStream;

  // False (with the message) once started.
  bool Changeable(std::string_view name) const;
  // Completion then stop callbacks on the next frame.
  void QueueCallbacks() const;
  PlayingSound Launch(engine::AudioSource* custom_src);
  PlayingSound Join(AudioStream& stream) const;
  PlayingSound PlayIn(AudioStreamContainer& group, engine::AudioSource* custom_src);
  bool IsSinglePlay() const { return audio_clips.size() <= 1 && repeats <= 1 && intervals.empty(); }

  bool loop = false;
  float volume = 1;
  int stream_group_id = 0;
  bool duplicates_allowed = true;
  bool ignore_pause = false;
  bool managed_call_stop = true;
  int repeats = 0;
  float pitch = 1;
  float start_time = 0;
  std::vector<float> intervals;
  std::string mixer_group;
  std::vector<Action> complete_action;
  std::vector<Action> stop_action;
  std::vector<engine::AudioClipRef> audio_clips;
  PlayingSound playingSound;
  StartCallStack start_call_stack;
  bool started = false;
};

}  // namespace KWO::Audio
