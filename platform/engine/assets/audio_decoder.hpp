#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/audio_clip_info.hpp"
#include "engine/assets/audio_format.hpp"

namespace engine {

// Reads a clip's header (WAV or Ogg Vorbis; kUnknown picks by magic bytes)
// without decoding its body. Clips outside the audio limits, unsupported and
// malformed files give nothing and, when `error` is given, the reason there.
std::optional<AudioClipInfo> read_audio_info(std::span<const std::uint8_t> bytes, AudioFormat format,
                                             std::string* error = nullptr);

// Decodes the whole clip to interleaved floats in [-1, 1] at its native rate.
// The result always holds the header's frame count: frames a short body does
// not yield are silence.
std::optional<DecodedAudio> decode_audio(std::span<const std::uint8_t> bytes, AudioFormat format,
                                         std::string* error = nullptr);

}  // namespace engine
