#pragma once

#include <optional>

#include "engine/math/vector3.hpp"
#include "engine/physics3d/physics_world_3d.hpp"

namespace engine {
class SceneObject;
}

// Pointer input of the classic kitchen's older scenes: the primary button and
// 3D ray casts from the main camera through the pointer.
namespace classic {

bool PointerWentDown();
bool PointerHeld();
bool PointerWentUp();

// The first 3D collider the pointer's ray hits; none without a main camera.
std::optional<engine::RaycastHit3D> PointerHit3D();
// The object of that hit, or null.
engine::SceneObject* PointerHitObject();

// The pointer through the main camera at screen depth `depth` (0: the camera's plane).
engine::Vector3 PointerWorld(float depth = 0);

}  // namespace classic
