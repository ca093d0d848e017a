#pragma once

#include "support/child/scripted_child.hpp"

// The sponge cake as a child plays it, from the dough scene to the map.
// PlayToTheMap is the whole chain; the other functions are its scenes.
namespace classic_testing::sponge_cake {

using test_support::ScriptedChild;

// The dough: eggs, sugar, the mixer, the butter sliced, the dry ingredients,
// the fridge with its timer, the bowl out again.
void PlayDough(ScriptedChild& child);

// The oven: two batches of dough into the forms, both trays, the timer.
void PlayOven(ScriptedChild& child);

// The whole chain, to the map again.
void PlayToTheMap(ScriptedChild& child);

}  // namespace classic_testing::sponge_cake
