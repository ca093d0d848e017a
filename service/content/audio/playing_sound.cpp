/*
 * Forwards calls on a handle to the stream held in a State that copies of the handle share, so
 * emptying it through one copy empties them all. The stream's OnStop clears that State, and
 * Dispose does the same early. Setters and value getters reach the stream through Access, which
 * may log; IsPlaying, Stop, TryGetSource, Wait and Dispose test HasStream and stay silent.
 */
#include "service/content/audio/playing_sound.hpp"

#include <optional>

#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_stream.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/timing/next_frame_call.hpp"
#include "service/core/utils/utils.hpp"

namespace KWO::Audio {

// Has no State at all, unlike a handle whose sound has stopped, which keeps a State without a
// stream.
const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) : state_(std::make_shared<State>()) {
  state_->stream = stream;
  state_->allowWarnings = true;
  // The State owns the stream and the stream owns this callback, so capturing the State strongly
  // would form a cycle that keeps both alive until it is broken.
  std::weak_ptr<State> weak = state_;
  // The State's address serves as the token by which Dispose finds this one subscription again.
  stream->OnStop += WithToken<void()>(state_.get(), [weak] {
    if (const auto state = weak.lock()) state->stream.reset();
  });
}

// Returns a reference, so a handle without a State needs a lasting null to refer to; comparing two
// empty handles then compares null with null.
const std::shared_ptr<AudioStream>& PlayingSound::stream() const {
  static const std::shared_ptr<AudioStream> kNone;
  return state_ ? state_->stream : kNone;
}

AudioStream* PlayingSound::Access() const {
  if (HasStream()) return state_->stream.get();
  // A State is left only on a handle that once had a sound, so the log marks late use and not a
  // default handle.
  if (state_ && state_->allowWarnings) {
    KWODebugExtensions::Log(KWODebug::Audio, "Can not access the stream because it is already completed!");
  }
  return nullptr;
}

bool PlayingSound::IsPlaying() const { return HasStream() && state_->stream->IsPlaying(); }

namespace {

// A null callback is dropped here, so the next frame has nothing empty to call.
void QueueUnlessNull(Action callback) {
  if (callback) NextFrameCall::Add(std::move(callback));
}

}  // namespace

const PlayingSound& PlayingSound::OnComplete(Action callback) const {
  auto* stream = Access();
  // No completion will come from a missing stream, so the callback is queued and the caller's
  // follow-up still happens.
  if (stream == nullptr) {
    QueueUnlessNull(std::move(callback));
    return *this;
  }
  // A negative count means endless looping, which does not complete by itself. The callback is
  // still added; the error appears only in the editor.
  if (stream->GetLoops() < 0 && Utils::isEditor()) {
    KWODebugExtensions::Error(KWODebug::Audio, AudioStream::wrongOnCompleteSubscribe);
  }
  stream->OnComplete.push_back(std::move(callback));
  return *this;
}

const PlayingSound& PlayingSound::OnStop(Action callback) const {
  if (auto* stream = Access()) {
    stream->OnStop += std::move(callback);
  } else {
    // The stop has already happened or there was no sound, so the callback runs soon instead of
    // being lost.
    QueueUnlessNull(std::move(callback));
  }
  return *this;
}

const PlayingSound& PlayingSound::Volume(float value) const {
  if (auto* stream = Access()) stream->SetVolume(value < 0 ? 1.0F : value);
  return *this;
}

const PlayingSound& PlayingSound::Pitch(float value) const {
  if (auto* stream = Access()) stream->SetPitch(value);
  return *this;
}

const PlayingSound& PlayingSound::MixerGroup(std::string group) const {
  if (auto* stream = Access()) stream->SetOutputMixerGroup(std::move(group));
  return *this;
}

const PlayingSound& PlayingSound::Mute(bool value) const {
  if (auto* stream = Access()) stream->SetMute(value);
  return *this;
}

const PlayingSound& PlayingSound::Time(float seconds) const {
  if (auto* stream = Access()) stream->SetTime(seconds);
  return *this;
}

const PlayingSound& PlayingSound::Loops(int repetitions) const {
  if (auto* stream = Access()) stream->SetLoops(repetitions);
  return *this;
}

const PlayingSound& PlayingSound::Pause(bool value) const {
  if (auto* stream = Access()) stream->Pause(value);
  return *this;
}

const PlayingSound& PlayingSound::FadeVolume(float target, float duration, Action callback) const {
  if (auto* stream = Access()) stream->SetSmoothVolume(duration, target, std::move(callback));
  return *this;
}

namespace {

// The live source of the stream, if any.
const engine::AudioSource* SourceOf(const AudioStream* stream) {
  // The reference can be null while the stream still exists, so getters that read the source fall
  // back in both cases.
  return stream != nullptr ? stream->source().get() : nullptr;
}

}  // namespace

float PlayingSound::Volume() const {
  const auto* stream = Access();
  // Read from the stream and not from its source, so it also works when the source is gone.
  return stream != nullptr ? stream->volume_self : 1.0F;
}

float PlayingSound::Pitch() const {
  const auto* stream = Access();
  return stream != nullptr ? stream->pitch_self : 1.0F;
}

std::string PlayingSound::MixerGroup() const {
  const auto* source = SourceOf(Access());
  return source != nullptr ? source->mixer_group() : std::string();
}

bool PlayingSound::Mute() const {
  const auto* stream = Access();
  return stream != nullptr && stream->mute_self;
}

float PlayingSound::Time() const {
  const auto* source = SourceOf(Access());
  return source != nullptr ? source->time() : 0.0F;
}

bool PlayingSound::IgnoreListenerPause() const {
  const auto* source = SourceOf(Access());
  return source != nullptr && source->ignore_listener_pause();
}

engine::AudioClipRef PlayingSound::Clip() const {
  const auto* source = SourceOf(Access());
  return source != nullptr ? source->clip() : engine::AudioClipRef();
}

int PlayingSound::Loops() const {
  const auto* stream = Access();
  // The fallback of 0 makes Loop() false on an empty handle, since looping means a negative count.
  return stream != nullptr ? stream->GetLoops() : 0;
}

bool PlayingSound::IsSequence() const {
  const auto* stream = Access();
  return stream != nullptr && stream->IsSequence();
}

bool PlayingSound::IsPaused() const {
  const auto* stream = Access();
  return stream != nullptr && stream->paused;
}

void PlayingSound::Stop() const {
  // Tests HasStream instead of calling Access, so stopping a finished sound again does nothing and
  // logs nothing.
  if (HasStream()) state_->stream->Stop();
}

void PlayingSound::Stop(float fade_duration) const {
  if (HasStream()) state_->stream->Stop(fade_duration);
}

float PlayingSound::TimeLeft() const {
  const auto* stream = Access();
  return stream != nullptr ? stream->GetTimeLeft() : 0.1F;
}

float PlayingSound::Length() const {
  const auto* stream = Access();
  return stream != nullptr ? stream->GetLength() : 0.1F;
}

engine::RoutinePtr PlayingSound::Wait() const {
  // The routine keeps its own copy of the handle. It shares the State, so it notices the stop even
  // if the caller's handle is gone. Each step waits one more frame; nullopt ends the routine.
  return engine::make_step_routine([self = *this]() -> std::optional<engine::Yield> {
    if (self.HasStream() || !AudioControllerBase::IsValidPlay()) return engine::next_frame();
    return std::nullopt;
  });
}

bool PlayingSound::TryGetSource(engine::AudioSource*& source) const {
  // Cleared first, so every false return leaves the caller with null.
  source = nullptr;
  if (!HasStream()) return false;
  const auto& stream = state_->stream;
  if (!stream->Container().IsPooled(*stream)) return false;
  source = stream->source().get();
  // A pooled stream whose source no longer exists also gives false.
  return source != nullptr;
}

// Empties the shared State, so copies of this handle become empty too, while handles made
// separately from the same stream keep theirs.
void PlayingSound::Dispose() const {
  if (!HasStream()) return;
  // Must come before the reset, which gives up the pointer to the stream. The empty function is a
  // placeholder; the token identifies the subscription.
  state_->stream->OnStop -= WithToken<void()>(state_.get(), [] {});
  state_->stream.reset();
}

}  // namespace KWO::Audio
