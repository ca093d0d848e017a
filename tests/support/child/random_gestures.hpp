#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/vector2.hpp"
#include "support/child/scripted_child.hpp"

namespace test_support {

// A child hitting the screen at random: `gestures` taps, two-point drags and
// double taps at points drawn inside the screen rectangle [low, high], each
// followed by up to `most_frames_between` - 1 frames, seeded, while `going_on`
// (when given) holds.
void PlayRandomGestures(ScriptedChild& child, engine::Vector2 low, engine::Vector2 high, std::uint32_t seed, int gestures,
                        int most_frames_between, const std::function<bool()>& going_on = {});

}  // namespace test_support
