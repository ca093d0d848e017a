#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "tween/tw.hpp"

namespace Cooking {

using Skeleton = engine::Ref<engine::skeleton::SkeletonAnimation>;

// Who says a voice key: "qz" the mascot, else "jy" the father (case-sensitive,
// in that order); null for neither.
Skeleton Speaker(std::string_view phrase, const Skeleton& mascot, const Skeleton& father);

// Plays the line in FX with the speaker's mouth moving on track 1 until the
// handle's time left, that clearing call stored in `tweenSound`; a key without
// a speaker plays nothing. Returns the clip's own length (0 without a clip).
float SayAndAnimate(engine::Component& owner, engine::tw::Tween& tweenSound, std::string_view phrase,
                    const Skeleton& mascot, const Skeleton& father);

// A delayed call on unscaled time that dies with its owner.
engine::tw::Tween After(engine::Component& owner, float delay, engine::tw::Callback callback);

// Starts the skeleton if needed and loops "Idle2" on track 0.
void StartIdle(const Skeleton& character);

}  // namespace Cooking
