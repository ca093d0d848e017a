#pragma once

#include "support/child/scripted_child.hpp"

// The jam as a child makes it, from the fruits to the map.
// PlayToTheMap is the whole chain; the other functions are its scenes.
namespace classic_testing::jam {

using test_support::ScriptedChild;

// Waves until 25 fruits are in the jar: the basket, every fruit, the bin
// when others are left; a running cockroach is tapped away.
void PlaySorting(ScriptedChild& child);

// The stove's chain, each step a tap on the one object it opens.
void PlayStove(ScriptedChild& child);

// Four jars, then four caps.
void PlayCanning(ScriptedChild& child);

// The canning ends with the eating scene and the map.
void PlayToTheMap(ScriptedChild& child);

}  // namespace classic_testing::jam
