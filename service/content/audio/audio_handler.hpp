#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip_ref.hpp"
#include "service/content/audio/playing_sound.hpp"
#include "service/core/events/callback.hpp"

namespace KWO::Audio {

// A chained play request: options set before Start shape the sound; Start
// gives the handle (the shared Empty when there is nothing to play or sounds
// are refused, with the callbacks still run later).
class AudioHandler {
 public:
  explicit AudioHandler(std::vector<engine::AudioClipRef> clips) : clips_(std::move(clips)) {}

  AudioHandler& Group(int group);
  AudioHandler& AllowDuplicate(bool allow);
  // A negative volume is 1.
  AudioHandler& Volume(float volume);
  AudioHandler& Pitch(float pitch);
  AudioHandler& Loop(bool loop);
  // The pause before each clip; one more entry is the pause after the last.
  AudioHandler& Intervals(std::vector<float> intervals);
  AudioHandler& Repeats(int repeats);
  AudioHandler& OnComplete(Action callback);
  AudioHandler& OnStop(Action callback);

  PlayingSound Start();
  // 0.1 + the pauses before present clips (a pause before an absent clip
  // carries on) + per present clip a frame and its length at the pitch.
  float CalculateFullLength() const;
  const std::vector<engine::AudioClipRef>& clips() const { return clips_; }
  const std::vector<float>& intervals() const { return intervals_; }
  bool isSoundStarted() const { return started_; }

 private:
  // False (with the message) once started.
  bool Changeable(std::string_view name) const;
  // Completion then stop callbacks on the next frame.
  void QueueCallbacks() const;
  PlayingSound Join(AudioStream& stream) const;
  PlayingSound Play(class AudioStreamContainer& group);

  std::vector<engine::AudioClipRef> clips_;
  int group_ = 0;
  bool allow_duplicate_ = true;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  int repeats_ = 0;
  std::vector<float> intervals_;
  std::vector<Action> on_complete_;
  std::vector<Action> on_stop_;
  bool started_ = false;
  PlayingSound sound_;
};

}  // namespace KWO::Audio
