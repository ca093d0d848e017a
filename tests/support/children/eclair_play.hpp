#pragma once

#include "support/child/scripted_child.hpp"

// The eclairs as a child plays them, from the dough scene to the map. The
// child watches the dough scene's step to choose its next tap.
// PlayToTheMap is the whole chain; the other functions are its scenes.
namespace classic_testing::eclairs {

using test_support::ScriptedChild;

inline constexpr int kLongWait = 1500;

// The dough: water, butter, salt, flour, eggs, piping, the oven and its timer,
// the baked eclairs piped with cream.
void PlayDough(ScriptedChild& child);

// The decoration: sugar icing, chocolate, sugar icing; the decorations; the
// panel's next button; waits for the eating scene.
void GlazeAndServe(ScriptedChild& child);

// The whole chain, to the map again.
void PlayToTheMap(ScriptedChild& child);

}  // namespace classic_testing::eclairs
