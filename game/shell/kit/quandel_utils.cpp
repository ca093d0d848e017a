/*
 * Static helpers that start skeletal animations part-way in and look up durations and event times.
 * The two setters forward to the KWO timing functions. The two lookups read the skeleton's data
 * and, on a miss, log an error that names the skeleton through SkeletonName.
 */
#include "game/shell/kit/quandel_utils.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "game/shell/kit/skeleton_timing.hpp"

namespace Quandel {

namespace {

constexpr float kPercent = 100;

}  // namespace

engine::skeleton::TrackEntryPtr Utils::SetAnimationAtRandomFrame(engine::skeleton::AnimationState& state,
                                                                 int trackIndex, std::string_view animationName,
                                                                 bool loop) {
  return KWO::SetAnimationAtRandomFrame(state, trackIndex, animationName, loop);
}

engine::skeleton::TrackEntryPtr Utils::SetAnimationWithDuration(engine::skeleton::AnimationState& state,
                                                                int trackIndex, std::string_view animationName,
                                                                bool loop, float duration) {
  // The value is a percentage, not seconds: 25 becomes the fraction 0.25, so a 4-second animation
  // starts 1 second in.
  return KWO::SetAnimationAtFraction(state, trackIndex, animationName, loop, duration / kPercent);
}

std::string Utils::SkeletonName(const engine::skeleton::Skeleton& skeleton) {
  if (!skeleton.data().name().empty()) return skeleton.data().name();
  // Without a skin the result is an empty string.
  return skeleton.skin() != nullptr ? skeleton.skin()->name() : std::string();
}

float Utils::GetAnimationDuration(const engine::skeleton::Skeleton& skeleton, std::string_view animationName) {
  if (const auto duration = skeleton.data().animation_duration(animationName)) return *duration;
  engine::log_error(fmt::format("The skeleton {0} does not have the required animation: {1}", SkeletonName(skeleton),
                                animationName));
  return 0;
}

// The time comes from whichever animation holds the first match, and the caller is not told which.
// An event at time 0 returns the same value as a miss; only the logged error tells them apart.
float Utils::GetAnimationEventTime(const engine::skeleton::Skeleton& skeleton, std::string_view eventName) {
  for (const auto& animation : skeleton.data().animations) {
    for (const auto& key : animation.events) {
      if (key.data != nullptr && key.data->name == eventName) return key.time;
    }
  }
  engine::log_error(fmt::format("The skeleton {0} does not have the required event: {1}", SkeletonName(skeleton),
                                eventName));
  return 0;
}

}  // namespace Quandel
