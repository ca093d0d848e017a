#pragma once

#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "skeleton/skeleton_animation.hpp"

// Track 0 of the cutscenes' characters. A dead or empty skeleton, or a
// missing animation, gives no entry and changes nothing.
namespace CharacterTracks {

// Replaces the current animation.
engine::skeleton::TrackEntryPtr Set(const engine::Ref<engine::skeleton::SkeletonAnimation>& skeleton,
                                    std::string_view name, bool loop);
// Queued after the current one (with delay <= 0 when it reaches its end).
engine::skeleton::TrackEntryPtr Add(const engine::Ref<engine::skeleton::SkeletonAnimation>& skeleton,
                                    std::string_view name, bool loop, float delay);
// Goes on until the entry completes (its first loop end) or stops being
// played; one frame for no entry.
engine::Yield UntilComplete(const engine::skeleton::TrackEntryPtr& entry);
// The entry's length in seconds, 0 for no entry.
float Duration(const engine::skeleton::TrackEntryPtr& entry);

}  // namespace CharacterTracks
