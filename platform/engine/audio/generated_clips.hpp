#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// Frames of a generated clip: round(seconds x rate).
std::int64_t generated_frame_count(double seconds, int rate);

// A sine of `hz` with the given peak, the same on every channel.
std::shared_ptr<AudioClip> make_tone(std::string name, double seconds, double hz, int rate, int channels,
                                     float amplitude = 1.0f);
std::shared_ptr<AudioClip> make_silence(std::string name, double seconds, int rate, int channels);

}  // namespace engine
