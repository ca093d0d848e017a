#pragma once

#include <memory>

#include "service/content/audio/audio_stream.hpp"
#include "service/core/events/callback.hpp"

namespace KWO::Audio {

// A caller's handle on a started sound. Every handle of a sound empties when
// the sound stops; all empty handles equal the shared Empty, and a default
// handle is one of them.
class PlayingSound {
 public:
  static const PlayingSound Empty;

  PlayingSound() = default;
  explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);

  bool HasStream() const { return state_ && state_->stream; }
  // 0.1 when empty.
  float TimeLeft() const;
  float Length() const;
  bool IsPlaying() const { return HasStream() && state_->stream->IsPlaying(); }
  // On an empty handle the callback runs on the next frame.
  const PlayingSound& OnComplete(Action callback) const;
  const PlayingSound& OnStop(Action callback) const;
  void Stop() const;

  friend bool operator==(const PlayingSound& a, const PlayingSound& b) { return a.stream() == b.stream(); }

 private:
  struct State {
    std::shared_ptr<AudioStream> stream;
  };
  const std::shared_ptr<AudioStream>& stream() const;

  std::shared_ptr<State> state_;
};

}  // namespace KWO::Audio
