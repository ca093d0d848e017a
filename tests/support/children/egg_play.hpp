#pragma once

#include "support/child/scripted_child.hpp"

// The fried eggs as a child plays them, from the pan to the map.
// PlayToTheMap is the whole chain; the other functions are its scenes.
namespace classic_testing::fried_eggs {

using test_support::ScriptedChild;

// The pan: oil, the egg and salt, then the pan once the egg has fried.
void PlayPan(ScriptedChild& child);

// The table: three drops, then the banner's next button.
void PlayTable(ScriptedChild& child);

// The whole chain, to the map again.
void PlayToTheMap(ScriptedChild& child);

}  // namespace classic_testing::fried_eggs
