/*
 * Starts an animation at a chosen point instead of its beginning. The three public functions
 * differ only in the callable they pass to SetAnimationThen, which sets the animation, hands the
 * entry's duration to the callable and writes the result as the track time. The entry then goes
 * back to the caller.
 */
#include "game/shell/kit/skeleton_timing.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace KWO {

namespace {

// Sets the animation, then its track time from the entry's duration.
template <class TimeOf>
engine::skeleton::TrackEntryPtr SetAnimationThen(engine::skeleton::AnimationState& state, int trackIndex,
                                                 std::string_view animationName, bool loop, TimeOf time_of) {
  auto entry = state.set_animation(trackIndex, animationName, loop);
  // The duration is read from the entry, so the start time can only be worked out after the
  // animation is set; a null entry is passed back as it is.
  if (entry) entry->set_track_time(time_of(entry->duration()));
  return entry;
}

}  // namespace

engine::skeleton::TrackEntryPtr SetAnimationAtTime(engine::skeleton::AnimationState& state, int trackIndex,
                                                   std::string_view animationName, bool loop, float time) {
  return SetAnimationThen(state, trackIndex, animationName, loop,
                          [time](float duration) { return std::clamp(time, 0.0F, duration); });
}

engine::skeleton::TrackEntryPtr SetAnimationAtFraction(engine::skeleton::AnimationState& state, int trackIndex,
                                                       std::string_view animationName, bool loop, float fraction) {
  // With a 4-second animation, 0.25 starts at 1 second, and 1.5 is clamped to 1 and starts at 4.
  return SetAnimationThen(state, trackIndex, animationName, loop,
                          [fraction](float duration) { return std::clamp(fraction, 0.0F, 1.0F) * duration; });
}

engine::skeleton::TrackEntryPtr SetAnimationAtRandomFrame(engine::skeleton::AnimationState& state, int trackIndex,
                                                          std::string_view animationName, bool loop) {
  return SetAnimationThen(state, trackIndex, animationName, loop,
                          [](float duration) { return engine::Engine::current().random().range(0.0F, duration); });
}

}  // namespace KWO
