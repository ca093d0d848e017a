#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/audio_clip_info.hpp"

// Ogg Vorbis reading through libvorbisfile. The frame count comes from the last
// page's granule position, found without decoding the body. Files of several
// logical streams are refused.
namespace engine::ogg {

std::optional<AudioClipInfo> read_info(std::span<const std::uint8_t> bytes, std::string* error);

// Decodes into `samples` (interleaved, already zeroed, sized from read_info);
// frames the body does not yield stay silent.
bool decode_into(std::span<const std::uint8_t> bytes, std::span<float> samples, std::string* error);

}  // namespace engine::ogg
