/*
 * Plays the voices through an SDL audio device whose callback pulls finished blocks from handoff_,
 * while the main thread sends voice and listener changes into it. Each sync() checks the device
 * before passing the voices to the handoff. If the device has stopped, a null backend takes over
 * and the handoff gets no further messages.
 */
#include "engine/audio/sdl_audio_backend.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/audio_output.hpp"
#include "engine/log/log.hpp"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
  auto backend = std::make_unique<SdlAudioBackend>(Passkey{});
  if (!backend->start_device()) return nullptr;
  return backend;
}

SdlAudioBackend::SdlAudioBackend(Passkey) {}

SdlAudioBackend::~SdlAudioBackend() { close_device(); }

bool SdlAudioBackend::start_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_warning(fmt::format("No audio: {}", SDL_GetError()));
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kOutputRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kOutputChannels;
  wanted.samples = kOutputBufferFrames;
  wanted.callback = &SdlAudioBackend::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // The final 0 allows no format changes, so SDL converts if the hardware differs and the callback
  // gets the requested layout.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    log_warning(fmt::format("No audio device: {}", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL opens devices paused; the callback starts only now.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioBackend::close_device() {
  if (device_ == 0) return;
  // Closing ends the callback, which uses this object, so it must come before the members are
  // destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

void SdlAudioBackend::lock() { SDL_LockAudioDevice(device_); }

void SdlAudioBackend::unlock() { SDL_UnlockAudioDevice(device_); }

void SdlAudioBackend::fill(void* self, std::uint8_t* stream, int length) noexcept {
  auto* samples = reinterpret_cast<float*>(stream);
  // length is in bytes: 1024 stereo frames are 8192 bytes, hence 2048 floats.
  static_cast<SdlAudioBackend*>(self)->handoff_.render(
      std::span<float>(samples, static_cast<std::size_t>(length) / sizeof(float)));
}

void SdlAudioBackend::voice_changed(VoiceId id, const VoiceState& voice, VoiceChange change) {
  if (!fallback_) handoff_.send_voice(id, voice, change);
}

void SdlAudioBackend::voice_released(VoiceId id) {
  if (!fallback_) handoff_.send_release(id);
}

void SdlAudioBackend::listener_changed(const MixListener& listener) {
  if (!fallback_) handoff_.send_listener(listener);
}

void SdlAudioBackend::sync(std::span<VoiceState> voices, const MixListener& listener, double dt) {
  if (!fallback_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
    log_warning("The audio device went away; sound continues silently.");
    close_device();
    // The same call goes on below with the fallback, so this frame's dt still advances the voices.
    fallback_.emplace();
  }
  if (fallback_) {
    fallback_->sync(voices, listener, dt);
  } else {
    handoff_.sync(voices);
  }
}

}  // namespace engine
