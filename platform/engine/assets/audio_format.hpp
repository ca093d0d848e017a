#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

enum class AudioFormat { kUnknown, kWav, kOgg };

// From the file suffix, ignoring case: ".wav" or ".ogg".
AudioFormat audio_format_from_path(std::string_view path) noexcept;
// From the first bytes: "RIFF....WAVE" or "OggS".
AudioFormat audio_format_from_magic(std::span<const std::uint8_t> bytes) noexcept;
// The suffix decides; without a known suffix the magic bytes do.
AudioFormat detect_audio_format(std::string_view path, std::span<const std::uint8_t> bytes) noexcept;

}  // namespace engine
