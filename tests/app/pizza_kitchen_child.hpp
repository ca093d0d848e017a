#pragma once

#include "support/child/scripted_child.hpp"

namespace pizza_kitchen {

// The kitchen as the scripted child cooks it once the kitchen has started:
// each step waits for its first line, then the child works the step's tool
// from what the scene shows, until the last step is done.
void CookInTheKitchen(test_support::ScriptedChild& child);

}  // namespace pizza_kitchen
