#pragma once

#include "engine/assets/audio_decoder.hpp"
#include "fuzz_support.hpp"

namespace fuzz {

// A clip of the given format: its header, then the whole body; a decoded clip
// holds exactly what its header announced.
inline void decode_clip(const Input& input, engine::AudioFormat format) {
  std::string error;
  const auto info = engine::read_audio_info(input.bytes(), format, &error);
  const auto decoded = engine::decode_audio(input.bytes(), format, &error);
  require(!decoded || info, "a clip that decodes has a readable header");
  if (!decoded) return;
  require(decoded->channels == info->channels && decoded->frequency == info->frequency,
          "the decoded clip has the header's format");
  require(decoded->samples.size() == std::size_t(info->sample_count) * std::size_t(info->channels),
          "the decoded clip holds the header's frames");
}

}  // namespace fuzz
