#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector2.hpp"
#include "engine/physics2d/physics_limits.hpp"
#include "engine/pointer/pick_order.hpp"

namespace engine {

class Engine;

// Every enabled collider under a screen point (pixels, origin bottom-left)
// of the main camera, winner first: the 2D colliders containing the point
// where the camera maps it, and the 3D colliders its ray enters. Nothing
// without a main camera.
std::vector<PickCandidate> pick_at_screen(Engine& engine, Vector2 screen, std::uint32_t layer_mask = kAllLayers);

}  // namespace engine
