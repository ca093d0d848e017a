#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "support/child/scripted_child.hpp"

namespace classic_testing {

// The child's moves in the dough scenes and their ovens.
// Waits until the dough scene's step counter `counter` reaches `step`.
::testing::AssertionResult WaitForDoughStep(test_support::ScriptedChild& child, const int& counter, int step,
                                            int frames);

// Whisking: a held stroke from `at`, back and forth, while `whisking` holds (at most 340 frames).
void Whisk(test_support::ScriptedChild& child, engine::Vector2 at, const std::function<bool()>& whisking);

// The sponge shows with the first press: take it at `sponge` and wipe the first drop.
void WipeFirstDrop(test_support::ScriptedChild& child, engine::Vector3 sponge_at);

// The whisk step with one splash, then the sponge on its drop; `counter` is
// the level's step counter (whisk 9, sponge 10).
void SplashWhiskAndWipe(test_support::ScriptedChild& child, const int& counter, int frames);

// The oven: the bowl, the tray or form, then plus `presses` times; `step` is the oven's step counter.
void PlayOven(test_support::ScriptedChild& child, const char* scene, const char* form, const int& step, int presses,
              int frames);

}  // namespace classic_testing
