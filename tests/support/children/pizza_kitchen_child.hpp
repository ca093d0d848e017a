#pragma once

#include <random>
#include <string_view>

#include "support/child/scripted_child.hpp"

namespace pizza_kitchen {

// The kitchen as the scripted child cooks it once the kitchen has started,
// from what the scene shows: each step waits until it has begun (its first
// line, or the ingredient panel slid in), then the child works the step's
// tool, until the last step is done or up to the step named `stopBefore`
// ("roll", "cut", "sauce", "toppings", "bake", "slice", "box").
void CookInTheKitchen(test_support::ScriptedChild& child, std::string_view stopBefore = {});

// Waits until the step named `step` (as above) has begun.
void WaitForTheStep(test_support::ScriptedChild& child, std::string_view step);

// Random taps, double taps, swipes and the back key anywhere on the screen,
// `moves` of them with random pauses, until the active scene changes.
void PlayRandomly(test_support::ScriptedChild& child, std::mt19937& random, int moves);

}  // namespace pizza_kitchen
