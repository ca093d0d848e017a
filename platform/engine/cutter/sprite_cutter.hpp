#pragma once

#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

class Engine;
class SceneObject;

// Cuts the active sliceable objects along strokes in world space (the xy
// plane). Every object whose outline the stroke crosses twice becomes two
// pieces split along the stroke's line; each piece is a new object under the
// same parent with the cut object's name, tag, layer and local transform,
// drawn by a mesh piece renderer with the same picture mapping, colour,
// material, sorting and mask interaction, with a polygon collider of its
// shape, a copy of the cut object's 2D body settings when it had a body,
// and a Sliceable marker. The cut object is destroyed at the end of the
// frame. Pieces under kMinPieceArea (world units squared) are dropped.
class SpriteCutter {
 public:
  static constexpr float kMinPieceArea = 1e-4f;

  explicit SpriteCutter(Engine& engine) : engine_(&engine) {}

  // The new pieces; none when the stroke ends inside an outline or misses.
  std::vector<SceneObject*> cut(Vector2 world_a, Vector2 world_b);

 private:
  std::vector<SceneObject*> cut_object(SceneObject& object, Vector2 world_a, Vector2 world_b);

  Engine* engine_;
};

}  // namespace engine
