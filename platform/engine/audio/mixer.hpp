#pragma once

#include <span>

#include "engine/audio/mix_voice.hpp"

namespace engine {

// Adds one voice into interleaved stereo frames at the output rate,
// resampling by linear interpolation at clip rate / output rate x pitch, and
// advances it by the frames produced. Mono plays centred. A non-looping voice
// that runs out stops at position 0.
void mix_voice_into(MixVoice& voice, const MixListener& listener, std::span<float> stereo_out) noexcept;

// Clamps a finished mix to [-1, 1].
void clamp_mix(std::span<float> stereo_out) noexcept;

// The whole mix: overwrites `stereo_out` with the clamped sum of the voices.
// Never allocates, locks or throws, so the audio thread runs it as is.
void mix_voices(std::span<MixVoice> voices, const MixListener& listener, std::span<float> stereo_out) noexcept;

}  // namespace engine
