#include "service/content/audio/playing_sound.hpp"

#include "service/core/timing/next_frame_call.hpp"

namespace KWO::Audio {

const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) : state_(std::make_shared<State>()) {
  state_->stream = stream;
  std::weak_ptr<State> weak = state_;
  stream->OnStop += [weak] {
    if (const auto state = weak.lock()) state->stream.reset();
  };
}

const std::shared_ptr<AudioStream>& PlayingSound::stream() const {
  static const std::shared_ptr<AudioStream> kNone;
  return state_ ? state_->stream : kNone;
}

float PlayingSound::TimeLeft() const { return HasStream() ? state_->stream->GetTimeLeft() : 0.1F; }

float PlayingSound::Length() const { return HasStream() ? state_->stream->GetLength() : 0.0F; }

const PlayingSound& PlayingSound::OnComplete(Action callback) const {
  if (HasStream()) {
    state_->stream->OnComplete.push_back(std::move(callback));
  } else {
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

const PlayingSound& PlayingSound::OnStop(Action callback) const {
  if (HasStream()) {
    state_->stream->OnStop += std::move(callback);
  } else {
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

void PlayingSound::Stop() const {
  if (HasStream()) state_->stream->Stop();
}

}  // namespace KWO::Audio
