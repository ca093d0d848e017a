/*
 * Keeps a source's settings in the component and mirrors them to a voice in AudioSystem, created
 * only when play or a seek first needs it. Setters store their value before pushing it, so one
 * called without a voice loses nothing: voice() hands over the clip and settings at creation.
 * Position and playing state live in the voice alone, and the getters read them back from there.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

// NaN is tested first because std::clamp would pass it through; with high 4, 5 gives 4 and -1
// gives 0.
float clamp_or_zero(float value, float high) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, high); }

}  // namespace

AudioSystem& AudioSource::system() const { return object().engine().audio(); }

VoiceId AudioSource::voice() {
  if (!voice_) {
    voice_ = system().create_voice();
    system().set_clip(*voice_, clip_);
    apply_settings();
  }
  return *voice_;
}

const VoiceState* AudioSource::voice_state() const {
  if (!voice_ || !clip_ || !is_active_and_enabled()) return nullptr;
  return &system().voice(*voice_);
}

void AudioSource::apply_settings() {
  if (!voice_) return;
  system().apply(*voice_, VoiceSettings{volume_, pitch_, mute_, loop_, ignore_listener_pause_});
}

void AudioSource::set_clip(AudioClipRef clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  if (voice_) system().set_clip(*voice_, clip_);
}

void AudioSource::set_volume(float volume) {
  volume_ = clamp_or_zero(volume, 1.0f);
  apply_settings();
}

void AudioSource::set_pitch(float pitch) {
  pitch_ = clamp_or_zero(pitch, 4.0f);
  apply_settings();
}

void AudioSource::set_loop(bool loop) {
  loop_ = loop;
  apply_settings();
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  apply_settings();
}

void AudioSource::set_ignore_listener_pause(bool ignore) {
  ignore_listener_pause_ = ignore;
  apply_settings();
}

void AudioSource::play() {
  if (!clip_) {
    log_warning(fmt::format("Audio source on '{}' has no clip to play.", object().name()));
    return;
  }
  if (!is_active_and_enabled()) {
    log_warning(fmt::format("Can not play a disabled audio source on '{}'.", object().name()));
    return;
  }
  const VoiceId id = voice();
  apply_settings();
  system().play(id);
}

void AudioSource::stop() {
  if (voice_) system().stop(*voice_);
}

void AudioSource::pause() {
  if (voice_) system().pause(*voice_);
}

bool AudioSource::is_playing() const {
  const VoiceState* state = voice_state();
  return state != nullptr && state->mix.playing;
}

float AudioSource::time() const {
  const VoiceState* state = voice_state();
  // A non-null state implies a live clip, so the dereference cannot throw; position 22050 at 44100
  // Hz gives 0.5 s.
  return state == nullptr ? 0.0f : static_cast<float>(state->mix.position / clip_->frequency());
}

void AudioSource::set_time(float seconds) {
  if (!clip_) return;
  // voice() creates the voice if needed, so a position set before the first play is kept for it.
  system().seek(voice(), static_cast<double>(seconds) * clip_->frequency());
}

std::int64_t AudioSource::time_samples() const {
  const VoiceState* state = voice_state();
  return state == nullptr ? 0 : static_cast<std::int64_t>(state->mix.position);
}

void AudioSource::set_time_samples(std::int64_t samples) {
  if (!clip_) return;
  system().seek(voice(), static_cast<double>(samples));
}

void AudioSource::on_enable() {
  // Testing the clip here keeps a source without one from logging play()'s warning when enabled.
  if (play_on_enable_ && clip_) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::on_destroy() {
  if (!voice_) return;
  system().release_voice(*voice_);
  // The freed id may go to another source, so this one must forget it.
  voice_.reset();
}

}  // namespace engine
