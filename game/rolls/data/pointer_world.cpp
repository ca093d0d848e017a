/*
 * Converts the pointer's screen position to a world point on the table's plane.
 */
#include "game/rolls/data/pointer_world.hpp"

#include "engine/input/input_state.hpp"
#include "engine/input/input_system.hpp"
#include "game/shell/kit/custom_extensions.hpp"

namespace Rolls {

engine::Vector3 PointerWorld() {
  const engine::Vector2 pointer = engine::input().pointer_position();
  engine::Vector3 world = KWO::CustomExtensions::ToWorldPosition({pointer.x, pointer.y, 0});
  // Whatever depth the conversion yields is dropped, so callers get a flat point.
  world.z = 0;
  return world;
}

}  // namespace Rolls
