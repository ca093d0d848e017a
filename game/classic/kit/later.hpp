#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

// Calls that wait, held by liveness-checked handles: a call whose owner is
// gone by then does nothing.
namespace classic {

// After `seconds` of scaled time, on a routine bound to the scene
// (a delay below the frame's time runs on the next frame).
engine::RoutineHandle Later(engine::Component& owner, float seconds, std::function<void()> action);

// After `seconds` of unscaled time, on a tween delayed call linked to the owner.
void LaterUnscaled(engine::Component& owner, float seconds, std::function<void()> action);

}  // namespace classic
