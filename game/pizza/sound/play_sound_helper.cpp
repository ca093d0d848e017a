/*
 * Fetches the clip key once, then uses the clip's time left as a countdown that blocks another
 * play until it falls below zero.
 */
#include "game/pizza/sound/play_sound_helper.hpp"

#include "engine/core/engine.hpp"
#include "game/shell/audio/audio_controller.hpp"

void PlaySoundHelper::awake() {
  // None has no clip key, and GetClip would throw for it.
  if (sound == AudioHelper::Sound::None) return;
  _clip = AudioHelper::GetClip(sound);
  _clipReady = true;
}

void PlaySoundHelper::update() {
  if (_clipReady) _clipDuration -= static_cast<float>(object().engine().time().delta_time());
}

void PlaySoundHelper::PlaySound(bool loops) {
  if (!_clipReady || _clipDuration >= 0.0F) return;
  _clipDuration = KWO::AudioController::PlaySound(_clip, KWO::StreamGroup::FX, volume, loops).TimeLeft();
}

void PlaySoundHelper::Stop() { KWO::AudioController::StopSound(_clip, KWO::StreamGroup::FX); }
