#pragma once

#include "engine/core/transform.hpp"

namespace Cooking {

// z = y / 100: pieces lower on the screen lie in front.
inline void SetDepthFromHeight(engine::Transform& placed) {
  const engine::Vector3 at = placed.position();
  placed.set_position({at.x, at.y, at.y / 100});
}

}  // namespace Cooking
