#include "game/shell/kit/skeleton_timing.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace KWO {

engine::skeleton::TrackEntryPtr SetAnimationAtTime(engine::skeleton::AnimationState& state, int trackIndex,
                                                   std::string_view animationName, bool loop, float time) {
  auto entry = state.set_animation(trackIndex, animationName, loop);
  if (entry) entry->set_track_time(std::clamp(time, 0.0F, entry->duration()));
  return entry;
}

engine::skeleton::TrackEntryPtr SetAnimationAtRandomFrame(engine::skeleton::AnimationState& state, int trackIndex,
                                                          std::string_view animationName, bool loop) {
  auto entry = state.set_animation(trackIndex, animationName, loop);
  if (entry) entry->set_track_time(engine::Engine::current().random().range(0.0F, entry->duration()));
  return entry;
}

}  // namespace KWO
