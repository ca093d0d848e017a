#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A clip's decoded sound at its native rate: interleaved 16-bit samples,
// `frames` per channel. Immutable once made, so the audio thread may read it
// while the main thread holds it.
struct ClipPcm {
  int channels = 1;
  std::int64_t frames = 0;
  std::vector<std::int16_t> samples;
};

}  // namespace engine
