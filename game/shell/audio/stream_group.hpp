#pragma once

#include <cstdint>

namespace KWO {

// The game's sound groups; the value indexes the group in the audio settings.
enum class StreamGroup : std::int32_t { FX = 0, VOICE = 1, MUSIC = 2 };

}  // namespace KWO
