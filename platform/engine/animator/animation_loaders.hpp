#pragma once

#include "engine/data/asset_loaders.hpp"

namespace engine {

// The animatable properties of the engine's modules and the loaders of
// controllers (".controller.json") and clips (".anim.json"), contributed to
// every engine's resources.
void register_animation_module();

}  // namespace engine
