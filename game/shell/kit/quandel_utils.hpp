#pragma once

#include <string>
#include <string_view>

#include "skeleton/animation_state.hpp"
#include "skeleton/skeleton.hpp"

namespace Quandel {

// Skeletal-animation timing functions.
struct Utils {
  Utils() = delete;

  static engine::skeleton::TrackEntryPtr SetAnimationAtRandomFrame(engine::skeleton::AnimationState& state,
                                                                   int trackIndex, std::string_view animationName,
                                                                   bool loop);
  // Starts at `duration` percent of the animation (clamped to 0..100).
  static engine::skeleton::TrackEntryPtr SetAnimationWithDuration(engine::skeleton::AnimationState& state,
                                                                  int trackIndex, std::string_view animationName,
                                                                  bool loop, float duration);
  // The first animation of that name in data order; 0 and an error when none.
  static float GetAnimationDuration(const engine::skeleton::Skeleton& skeleton, std::string_view animationName);
  // The first event of that name, scanning the animations in data order; 0 and an error when none.
  static float GetAnimationEventTime(const engine::skeleton::Skeleton& skeleton, std::string_view eventName);
  // Its data's name, else its current skin's.
  static std::string SkeletonName(const engine::skeleton::Skeleton& skeleton);
};

}  // namespace Quandel
