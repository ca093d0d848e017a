#include "service/content/audio/audio_handler.hpp"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/time.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO::Audio {

bool AudioHandler::Changeable(std::string_view name) const {
  if (!started_) return true;
  KWODebugExtensions::Warning(KWODebug::Audio, fmt::format("Can't be changed {} after start", name));
  return false;
}

AudioHandler& AudioHandler::Group(int group) {
  if (Changeable("Group")) group_ = group;
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
  if (Changeable("AllowDuplicate")) allow_duplicate_ = allow;
  return *this;
}

AudioHandler& AudioHandler::Volume(float volume) {
  volume_ = volume < 0 ? 1.0F : volume;
  return *this;
}

AudioHandler& AudioHandler::Pitch(float pitch) {
  pitch_ = pitch;
  return *this;
}

AudioHandler& AudioHandler::Loop(bool loop) {
  loop_ = loop;
  repeats_ = loop ? -1 : 0;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> intervals) {
  if (Changeable("Intervals")) intervals_ = std::move(intervals);
  return *this;
}

AudioHandler& AudioHandler::Repeats(int repeats) {
  repeats_ = repeats;
  return *this;
}

float AudioHandler::CalculateFullLength() const {
  float total = 0.1F;
  float pending = 0;
  const float frame = engine::Engine::current().time().delta_time();
  for (std::size_t i = 0; i < clips_.size(); ++i) {
    if (i < intervals_.size()) pending += intervals_[i];
    if (!clips_[i]) continue;
    total += pending + frame + LengthAtPitch(clips_[i]->length(), pitch_);
    pending = 0;
  }
  return std::isfinite(total) ? total : std::numeric_limits<float>::max();
}

AudioHandler& AudioHandler::OnComplete(Action callback) {
  if (started_) {
    sound_.OnComplete(std::move(callback));
  } else {
    on_complete_.push_back(std::move(callback));
  }
  return *this;
}

AudioHandler& AudioHandler::OnStop(Action callback) {
  if (started_) {
    sound_.OnStop(std::move(callback));
  } else {
    on_stop_.push_back(std::move(callback));
  }
  return *this;
}

void AudioHandler::QueueCallbacks() const {
  for (const Action& action : on_complete_) NextFrameCall::Add(action);
  for (const Action& action : on_stop_) NextFrameCall::Add(action);
}

PlayingSound AudioHandler::Start() {
  if (started_) return sound_;
  started_ = true;
  if (clips_.empty()) {
    QueueCallbacks();
    return PlayingSound::Empty;
  }
  if (!AudioControllerBase::IsValidPlay()) {
    // Bound to the application: the scene of the request is usually on its way out.
    const std::vector<Action> stops = on_stop_;
    CoroutineHandler::Start(CoroutineHandler::DelayWait(1.0F, false, Action([stops] {
      for (const Action& action : stops) {
        if (!action.IsDead()) action();
      }
    }), false));
    return PlayingSound::Empty;
  }
  try {
    sound_ = Play(AudioControllerBase::GetGroup(group_));
  } catch (const engine::IndexOutOfRangeError& e) {
    KWODebugExtensions::Error(KWODebug::Audio, e.what());
    QueueCallbacks();
    return PlayingSound::Empty;
  }
  return sound_;
}

PlayingSound AudioHandler::Join(AudioStream& stream) const {
  stream.OnComplete.insert(stream.OnComplete.end(), on_complete_.begin(), on_complete_.end());
  for (const Action& action : on_stop_) stream.OnStop += action;
  stream.SetVolume(volume_);
  stream.SetPitch(pitch_);
  stream.SetLoop(loop_);
  return PlayingSound(stream.shared_from_this());
}

PlayingSound AudioHandler::Play(AudioStreamContainer& group) {
  const auto& first = clips_.front();
  if (!allow_duplicate_ && first) {
    if (const auto playing = group.FindPlaying(first->name())) return Join(*playing);
  }
  group.OnPrepareNewSound();
  const auto stream = group.GetEmpty();
  stream->SetVolume(volume_);
  stream->SetPitch(pitch_);
  if (clips_.size() <= 1 && repeats_ <= 1 && intervals_.empty()) {
    stream->Play(first, loop_, 0, nullptr);
  } else {
    stream->PlaySequence(clips_, intervals_, repeats_, CalculateFullLength());
  }
  stream->OnComplete = on_complete_;
  for (const Action& action : on_stop_) stream->OnStop += action;
  return PlayingSound(stream);
}

}  // namespace KWO::Audio
