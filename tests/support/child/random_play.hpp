#pragma once

#include <cstdint>
#include <string_view>

#include "support/child/scripted_child.hpp"

namespace test_support {

// A child who taps, drags, double taps and presses escape at random screen
// points, `rounds` times, while `scene` stays the active scene (input that
// leaves it is not played on).
void PlayAtRandom(ScriptedChild& child, std::string_view scene, std::uint32_t seed, int rounds);

}  // namespace test_support
