#pragma once

#include "engine/math/vector3.hpp"

namespace Rolls {

// The pointer's screen position in world space through the main camera, z 0.
engine::Vector3 PointerWorld();

}  // namespace Rolls
