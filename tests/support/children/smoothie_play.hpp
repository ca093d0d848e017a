#pragma once

#include "support/child/scripted_child.hpp"

// The smoothie as a child makes it, from the blender to the map.
// PlayToTheMap is the whole chain.
namespace classic_testing::smoothie {

using test_support::ScriptedChild;

// The whole chain, to the map again.
void PlayToTheMap(ScriptedChild& child);

}  // namespace classic_testing::smoothie
