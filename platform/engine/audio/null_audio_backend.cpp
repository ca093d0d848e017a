/*
 * Advances voices by frame time without a device, or in capture mode mixes them into a growing
 * buffer.
 */
#include "engine/audio/null_audio_backend.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.hpp"
#include "engine/audio/mixer.hpp"

namespace engine {

void NullAudioBackend::sync(std::span<VoiceState> voices, const MixListener& listener, double dt) {
  if (mode_ == Mode::kCapture) {
    render(voices, listener, dt);
    return;
  }
  for (VoiceState& voice : voices) advance_voice(voice.mix, listener, dt);
}

void NullAudioBackend::render(std::span<VoiceState> voices, const MixListener& listener, double dt) {
  pending_frames_ += dt * kOutputRate;
  // At dt 0.01001 the 480.48 frames owed give 480 now and carry 0.48; the tolerance lets
  // 799.9999999 count as 800, and the max below keeps that carry from going negative.
  const double whole = std::floor(pending_frames_ + kEndTolerance);
  pending_frames_ = std::max(0.0, pending_frames_ - whole);
  const std::size_t start = captured_.size();
  captured_.resize(start + static_cast<std::size_t>(whole) * kOutputChannels, 0.0f);
  const std::span<float> block = std::span<float>(captured_).subspan(start);
  for (VoiceState& voice : voices) mix_voice_into(voice.mix, listener, block);
  clamp_mix(block);
}

}  // namespace engine
