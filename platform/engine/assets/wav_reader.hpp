#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/audio_clip_info.hpp"

// RIFF/WAVE reading: PCM integers of 8 (unsigned), 16, 24 and 32 bits and
// 32-bit floats, plain or WAVE_FORMAT_EXTENSIBLE. Unknown chunks are skipped;
// the frame count comes from the "data" chunk's declared size, so a file cut
// short keeps its length and decodes with silence in place of the lost frames.
namespace engine::wav {

std::optional<AudioClipInfo> read_info(std::span<const std::uint8_t> bytes, std::string* error);

// Writes the body's frames into `samples` (interleaved, already zeroed, sized
// from read_info); frames missing from the file stay silent.
bool decode_into(std::span<const std::uint8_t> bytes, std::span<float> samples, std::string* error);

}  // namespace engine::wav
