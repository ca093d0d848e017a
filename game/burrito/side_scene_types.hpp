#pragma once

namespace KWO {

// Registers the components of the burrito's side scenes (vegetable slicing,
// meat frying with the hob timer, the fruit drink, the washing set-up) and
// the hob's bound operations.
void RegisterBurritoSideSceneTypes();

}  // namespace KWO
