#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio/voice_handoff.hpp"

namespace engine {

// The audio device through SDL2: the mixer runs in SDL's audio callback and
// voices cross over through a VoiceHandoff. When the device goes away the
// backend warns once and carries on as the null backend, so clip ends still
// happen on the frame clock.
class SdlAudioBackend final : public AudioBackend, private AudioThreadLock {
  struct Passkey {};

 public:
  // Opens the default device at 48 000 Hz stereo float32 with 1024-frame
  // buffers and no allowed changes (SDL converts to what the hardware wants).
  // Null, with a warning, when there is no device.
  static std::unique_ptr<SdlAudioBackend> open();

  explicit SdlAudioBackend(Passkey);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool renders() const override { return true; }
  void voice_changed(VoiceId id, const VoiceState& voice, VoiceChange change) override;
  void voice_released(VoiceId id) override;
  void listener_changed(const MixListener& listener) override;
  void sync(std::span<VoiceState> voices, const MixListener& listener, double dt) override;

 private:
  bool start_device();
  void close_device();
  void lock() override;
  void unlock() override;
  static void fill(void* self, std::uint8_t* stream, int length) noexcept;

  VoiceHandoff handoff_{*this};
  std::uint32_t device_ = 0;
  std::optional<NullAudioBackend> fallback_;
};

}  // namespace engine
