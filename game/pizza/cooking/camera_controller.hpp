#pragma once

#include "engine/core/event.hpp"
#include "engine/math/vector3.hpp"

namespace Game::Scripts::Cooking {

// The relay through which steps ask the kitchen camera to move: x and y are
// the place, a z above 0 the orthographic size. The event lives in the
// engine's module state.
namespace CameraController {

engine::Event<engine::Vector3>& NeedCamera();
// Raises NeedCamera with `target`.
void MoveCamera(engine::Vector3 target);

}  // namespace CameraController

}  // namespace Game::Scripts::Cooking
