#pragma once

#include "support/child/scripted_child.hpp"

// The pancakes as a child plays them, from the dough scene to the map.
// PlayToTheMap is the whole chain; the other functions are its scenes.
namespace classic_testing::pancakes {

using test_support::ScriptedChild;

// The dough: the six ingredients in order, one splash, the whisk, the sponge.
void PlayDough(ScriptedChild& child);

// Frying: two taps on the bowl, the pour, a right flip.
void PlayFrying(ScriptedChild& child);

// The table: the pan, a filling, the roll, a topping, one stroke, next twice.
void PlayTable(ScriptedChild& child);

// The whole chain, to the map again.
void PlayToTheMap(ScriptedChild& child);

}  // namespace classic_testing::pancakes
