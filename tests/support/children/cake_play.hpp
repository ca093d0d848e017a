#pragma once

#include "support/child/scripted_child.hpp"

// The cake as a child plays it, from the dough scene to the map.
// PlayToTheMap is the whole chain; the other functions are its scenes.
namespace classic_testing::cake {

using test_support::ScriptedChild;

// The dough: two eggs, sugar, the mixer, the flour, the sieve, one splash, the whisk, the sponge.
void PlayDough(ScriptedChild& child);

// The table: a line of white cream, one rose, the next button, three pieces
// onto the cake, the hand-over button.
void PlayTable(ScriptedChild& child);

// The oven: the bowl, the form, the timer three presses of plus.
void PlayCakeOven(ScriptedChild& child);

// The whole chain, to the map again.
void PlayToTheMap(ScriptedChild& child);

}  // namespace classic_testing::cake
