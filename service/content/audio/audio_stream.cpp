#include "service/content/audio/audio_stream.hpp"

#include <cmath>
#include <exception>
#include <limits>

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

void AudioStream::Play(const engine::AudioClipRef& clip, bool loop, float start_time, Action on_complete) {
  auto* s = src.get();
  if (s == nullptr) {
    KWODebugExtensions::Error(KWODebug::Audio, "Play is called on null AudioSource");
    return;
  }
  OnComplete.clear();
  if (on_complete) OnComplete.push_back(std::move(on_complete));
  OnStop.Clear();
  SetPitch(pitch_self);
  ApplyMute();
  ApplyVolume();
  s->set_clip(clip);
  if (start_time > 0 && clip) s->set_time(std::fmod(start_time, static_cast<float>(clip->length())));
  s->play();
  playing = true;
  SetLoop(loop);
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
  const auto* s = src.get();
  if (!playing || s == nullptr || !s->clip()) return 0.1F;
  const float length = LengthAtPitch(s->clip()->length(), pitch_self);
  if (length == std::numeric_limits<float>::max()) return length;
  return length - s->time();
}

float AudioStream::GetLength() const {
  const auto* s = src.get();
  if (s == nullptr || !s->clip()) return 0;
  return LengthAtPitch(s->clip()->length(), pitch_self);
}

}  // namespace KWO::Audio
