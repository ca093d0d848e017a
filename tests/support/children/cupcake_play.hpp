#pragma once

#include "support/child/scripted_child.hpp"

// The cupcakes as a child plays them, from the dough scene to the map.
// PlayToTheMap is the whole chain; the other functions are its scenes.
namespace classic_testing::cupcakes {

using test_support::ScriptedChild;

// The dough: the milk pours itself, seven taps, one splash, the whisk, the sponge.
void PlayDough(ScriptedChild& child);

// The oven: the bowl, the tray, the timer four presses of plus.
void PlayCupcakeOven(ScriptedChild& child);

// The table: two decorations from the plate, then the exit button once the panel is in.
void PlayTable(ScriptedChild& child);

// The whole chain, to the map again.
void PlayToTheMap(ScriptedChild& child);

}  // namespace classic_testing::cupcakes
