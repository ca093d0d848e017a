#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "placeholder_art/description.hpp"

namespace placeholder_art {

inline constexpr int kToneRate = 44100;

// A mono clip at kToneRate of round(seconds x rate) frames mixing the tone's sine waves.
//  - A loop moves each frequency to the nearest whole number of periods over
//    the clip (at least one), so the frame after the last is the first again:
//    played back to back there is no seam.
//  - A one-shot rises over a few milliseconds and dies away to silence at its
//    last frame, so neither end clicks.
std::shared_ptr<engine::AudioClip> make_tone(const ToneDescription& tone);

}  // namespace placeholder_art
