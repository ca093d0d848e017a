#include "service/content/audio/audio_stream.hpp"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/coroutine.hpp"
#include "engine/core/engine.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include <cctype>
#include <optional>

namespace KWO::Audio {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

float LengthAtPitch(double length, float pitch) {
  const float rate = std::fabs(pitch);
  if (rate == 0) return std::numeric_limits<float>::max();
  return static_cast<float>(length / rate);
}

AudioStream::AudioStream(engine::Ref<engine::AudioSource> source, AudioStreamContainer& owner)
    : src(std::move(source)), container(&owner) {
  if (auto* s = src.get()) s->set_play_on_enable(false);
}

engine::AudioSource* AudioStream::Prepare() {
  auto* s = src.get();
  if (s == nullptr) {
    KWODebugExtensions::Error(KWODebug::Audio, "Play is called on null AudioSource");
    return nullptr;
  }
  OnComplete.clear();
  OnStop.Clear();
  SetPitch(pitch_self);
  ApplyMute();
  ApplyVolume();
  return s;
}

void AudioStream::Play(const engine::AudioClipRef& clip, bool loop, float start_time, Action on_complete) {
  auto* s = Prepare();
  if (s == nullptr) return;
  if (on_complete) OnComplete.push_back(std::move(on_complete));
  sequence_playing = false;
  s->set_clip(clip);
  if (start_time > 0 && clip) s->set_time(std::fmod(start_time, static_cast<float>(clip->length())));
  s->play();
  playing = true;
  SetLoop(loop);
}

namespace {

bool SourceBusy(const std::weak_ptr<AudioStream>& weak) {
  const auto stream = weak.lock();
  if (!stream || !stream->playing) return false;
  const auto* source = stream->source().get();
  return source != nullptr && (source->is_playing() || source->time_samples() != 0);
}

engine::Coroutine RunSequence(std::weak_ptr<AudioStream> weak, std::vector<engine::AudioClipRef> clips,
                              std::vector<float> intervals, int* repeats) {
  for (;;) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
      if (!clips[i]) continue;
      if (i < intervals.size() && intervals[i] > 0) co_yield engine::wait_seconds(intervals[i]);
      {
        const auto stream = weak.lock();
        auto* source = stream ? stream->source().get() : nullptr;
        if (source == nullptr || !stream->playing) co_return;
        source->set_clip(clips[i]);
        source->play();
      }
      co_yield engine::next_frame();
      while (SourceBusy(weak)) co_yield engine::next_frame();
      if (weak.expired()) co_return;
    }
    if (intervals.size() > clips.size() && intervals[clips.size()] > 0) {
      co_yield engine::wait_seconds(intervals[clips.size()]);
    }
    const auto stream = weak.lock();
    if (!stream || !stream->playing) co_return;
    if (*repeats < 0) continue;
    if (*repeats >= 2) {
      --*repeats;
      continue;
    }
    stream->CompleteStream();
    co_return;
  }
}

}  // namespace

void AudioStream::PlaySequence(std::vector<engine::AudioClipRef> clips, std::vector<float> intervals, int repeats,
                               float length) {
  auto* s = Prepare();
  if (s == nullptr) return;
  EndMonitor();
  s->set_loop(false);
  s->set_clip(nullptr);
  playing = true;
  sequence_playing = true;
  sequence_repeats = repeats;
  sequence_length = length;
  KWODebugExtensions::Log(KWODebug::Audio, "Playing sequence ");
  sound_stop_monitor = CoroutineHandler::Start(
      engine::routine(RunSequence(weak_from_this(), std::move(clips), std::move(intervals), &sequence_repeats)));
}

void AudioStream::SetLoop(bool loop) {
  if (auto* s = src.get()) s->set_loop(loop);
  if (loop) {
    EndMonitor();
  } else if (!sound_stop_monitor) {
    StartMonitor();
  }
}

void AudioStream::EndMonitor() {
  if (sound_stop_monitor) CoroutineHandler::Stop(sound_stop_monitor);
  sound_stop_monitor = {};
}

void AudioStream::StartMonitor() {
  auto self = weak_from_this();
  sound_stop_monitor = CoroutineHandler::Start(engine::make_step_routine([self]() -> std::optional<engine::Yield> {
    const auto stream = self.lock();
    if (!stream || !stream->playing) return std::nullopt;
    try {
      auto* source = stream->src.get();
      if (source != nullptr && (source->is_playing() || source->time_samples() != 0)) return engine::next_frame();
    } catch (const std::exception&) {
      // Any failure ends the wait like an end of the sound.
    }
    stream->CompleteStream();
    return std::nullopt;
  }));
}

void AudioStream::Stop() {
  EndMonitor();
  if (auto* s = src.get()) {
    s->stop();
    s->set_clip(nullptr);
  }
  playing = false;
  sequence_playing = false;
  OnComplete.clear();
  OnStop.InvokeAndClear();
}

void AudioStream::CompleteStream() {
  const std::vector<Action> completed = OnComplete;
  KWODebugExtensions::Log(KWODebug::Audio, "Completed");
  Stop();
  for (const Action& action : completed) {
    try {
      if (!action.IsDead()) action();
    } catch (const std::exception& e) {
      KWODebugExtensions::Exception(KWODebug::Audio, "Audio On Complete", e);
    }
  }
}

void AudioStream::SetVolume(float volume) {
  volume_self = volume;
  ApplyVolume();
}

void AudioStream::ApplyVolume() {
  if (auto* s = src.get()) s->set_volume(container->VolumeMultiplierForStreams() * volume_self);
}

void AudioStream::SetPitch(float pitch) {
  pitch_self = pitch;
  if (auto* s = src.get()) s->set_pitch(pitch);
}

void AudioStream::SetMute(bool mute) {
  mute_self = mute;
  ApplyMute();
}

void AudioStream::ApplyMute() {
  if (auto* s = src.get()) s->set_mute(mute_self || container->IsMuted());
}

bool AudioStream::IsPlayingClip(std::string_view clip_name) const {
  const auto* s = src.get();
  return playing && s != nullptr && s->clip() && EqualsIgnoreCase(s->clip()->name(), clip_name);
}

float AudioStream::GetTimeLeft() const {
  if (playing && sequence_playing) return sequence_length;
  const auto* s = src.get();
  if (!playing || s == nullptr || !s->clip()) return 0.1F;
  const float length = LengthAtPitch(s->clip()->length(), pitch_self);
  if (length == std::numeric_limits<float>::max()) return length;
  return length - s->time();
}

float AudioStream::GetLength() const {
  if (sequence_playing) return sequence_length;
  const auto* s = src.get();
  if (s == nullptr || !s->clip()) return 0;
  return LengthAtPitch(s->clip()->length(), pitch_self);
}

}  // namespace KWO::Audio
