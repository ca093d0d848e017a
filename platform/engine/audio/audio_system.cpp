/*
 * Keeps the voices as slots of one vector, indexed by the ids handed to sources, and reports
 * changes to the backend that plays them. Operations such as play and seek reach their slot
 * through edit() and then tell the backend, via changed(), whether playback started, moved or only
 * took new settings. Once per frame sync_frame() stops playing voices whose clip died before the
 * backend advances the rest. A freed slot's id is reused by a later voice.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/null_audio_backend.hpp"
#include "engine/core/main_thread.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace {

float clamp_unit(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

AudioSystem::AudioSystem(FrameHooks& hooks, const Time& time)
    : hooks_(hooks), time_(time), backend_(std::make_unique<NullAudioBackend>()) {
  hook_ = hooks_.add(FramePhase::AfterTime, [this] { sync_frame(); });
}

// The hook captured this, so it must go before the object does.
AudioSystem::~AudioSystem() { hooks_.remove(hook_); }

void AudioSystem::set_backend(std::unique_ptr<AudioBackend> backend) {
  ENGINE_ASSERT_MAIN_THREAD();
  backend_ = std::move(backend);
  backend_->listener_changed(listener_);
  for (VoiceId id = 0; id < voices_.size(); ++id) {
    if (!voices_[id].in_use) continue;
    // A voice started under a backend that does not render has no samples bound, so they are
    // decoded before the new backend hears of it.
    if (backend_->renders() && voices_[id].mix.playing) bind_clip_data(voices_[id]);
    changed(id, VoiceChange::kSeek);
  }
}

void AudioSystem::set_listener_volume(float volume) {
  ENGINE_ASSERT_MAIN_THREAD();
  listener_.volume = clamp_unit(volume);
  backend_->listener_changed(listener_);
}

void AudioSystem::set_listener_paused(bool paused) {
  ENGINE_ASSERT_MAIN_THREAD();
  listener_.paused = paused;
  backend_->listener_changed(listener_);
}

VoiceId AudioSystem::create_voice() {
  ENGINE_ASSERT_MAIN_THREAD();
  VoiceId id = static_cast<VoiceId>(voices_.size());
  if (free_ids_.empty()) {
    voices_.emplace_back();
  } else {
    id = free_ids_.back();
    free_ids_.pop_back();
  }
  voices_[id] = VoiceState{};
  voices_[id].in_use = true;
  return id;
}

void AudioSystem::release_voice(VoiceId id) {
  edit(id) = VoiceState{};
  backend_->voice_released(id);
  free_ids_.push_back(id);
}

VoiceState& AudioSystem::edit(VoiceId id) {
  ENGINE_ASSERT_MAIN_THREAD();
  return voices_.at(id);
}

void AudioSystem::play(VoiceId id) {
  VoiceState& voice = edit(id);
  if (voice.mix.playing) return;
  if (backend_->renders()) bind_clip_data(voice);
  voice.mix.playing = true;
  // The mixer then starts at the target gain instead of ramping from the gain of an earlier play.
  voice.mix.gain_set = false;
  changed(id, VoiceChange::kStart);
}

void AudioSystem::pause(VoiceId id) {
  edit(id).mix.playing = false;
  changed(id, VoiceChange::kSettings);
}

void AudioSystem::stop(VoiceId id) {
  VoiceState& voice = edit(id);
  voice.mix.playing = false;
  voice.mix.position = 0;
  changed(id, VoiceChange::kSeek);
}

void AudioSystem::set_clip(VoiceId id, AudioClipRef clip) {
  VoiceState& voice = edit(id);
  voice.clip = std::move(clip);
  voice.mix.playing = false;
  voice.mix.position = 0;
  // shared() also returns a dead clip, whose header can still be read, where the handle's
  // operator-> would throw.
  const AudioClip* held = voice.clip.shared().get();
  voice.mix.frames = held ? held->samples() : 0;
  voice.mix.channels = held ? held->channels() : 1;
  voice.mix.rate = held ? held->frequency() : 0;
  voice.mix.samples = nullptr;
  changed(id, VoiceChange::kSeek);
}

void AudioSystem::seek(VoiceId id, double position) {
  VoiceState& voice = edit(id);
  // For 100 frames the last is 99, so seeking to 150 lands on 99; with no frames the range is just
  // 0.
  const auto last = static_cast<double>(std::max<std::int64_t>(0, voice.mix.frames - 1));
  voice.mix.position = std::isnan(position) ? 0.0 : std::clamp(position, 0.0, last);
  changed(id, VoiceChange::kSeek);
}

void AudioSystem::apply(VoiceId id, const VoiceSettings& settings) {
  MixVoice& mix = edit(id).mix;
  mix.volume = settings.mute ? 0.0f : settings.volume;
  mix.pitch = settings.pitch;
  mix.loop = settings.loop;
  mix.ignore_listener_pause = settings.ignore_listener_pause;
  changed(id, VoiceChange::kSettings);
}

void AudioSystem::changed(VoiceId id, VoiceChange change) { backend_->voice_changed(id, voices_[id], change); }

void AudioSystem::bind_clip_data(VoiceState& voice) {
  AudioClip* clip = voice.clip.get();
  if (clip == nullptr) return;
  clip->preload();
  const auto& pcm = clip->pcm();
  // The raw pointer stays valid while voice.clip holds the clip, which keeps its decoded sound;
  // null makes the mixer add nothing.
  voice.mix.samples = pcm->samples.empty() ? nullptr : pcm->samples.data();
}

void AudioSystem::sync_frame() {
  for (VoiceId id = 0; id < voices_.size(); ++id) {
    VoiceState& voice = voices_[id];
    if (voice.mix.playing && !voice.clip) stop(id);
  }
  backend_->sync(voices_, listener_, time_.unscaled_delta_time_precise());
}

}  // namespace engine
