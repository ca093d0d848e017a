#pragma once

#include <string_view>

#include "skeleton/animation_state.hpp"

namespace KWO {

// Sets the animation on the track and starts it `time` seconds in, clamped
// to 0..its duration; null when the animation is missing.
engine::skeleton::TrackEntryPtr SetAnimationAtTime(engine::skeleton::AnimationState& state, int trackIndex,
                                                   std::string_view animationName, bool loop, float time);
// The same at `fraction` (clamped to 0..1) of its duration.
engine::skeleton::TrackEntryPtr SetAnimationAtFraction(engine::skeleton::AnimationState& state, int trackIndex,
                                                       std::string_view animationName, bool loop, float fraction);
// The same at a uniformly random time within its duration (shared random).
engine::skeleton::TrackEntryPtr SetAnimationAtRandomFrame(engine::skeleton::AnimationState& state, int trackIndex,
                                                          std::string_view animationName, bool loop);

}  // namespace KWO
