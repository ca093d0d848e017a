#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

// Marks an object with a sprite renderer (or a cut piece's mesh renderer) as
// cut by the sprite cutter. Its outline, in local space, is its polygon
// collider's shape when it has one, else the sprite's rectangle (a piece's
// own outline). The outline must be convex: an authored one that is not
// warns when the object wakes, and the cutter skips it.
class Sliceable : public Component {
 public:
  // Empty when the object has nothing to cut.
  std::vector<Vector2> outline() const;

  void awake() override;
};

}  // namespace engine
