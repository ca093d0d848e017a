#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// The clip as a 16-bit PCM RIFF/WAVE file at its own rate and channel count
// (decoding it first when needed).
std::vector<std::uint8_t> encode_wav(AudioClip& clip);
// Writes encode_wav's bytes; false, with the reason logged, when it cannot.
bool write_wav(AudioClip& clip, const std::string& path);

}  // namespace engine
