#pragma once

#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace PixelReveal {

// The world rectangle a picture covers: its collider size times the object's
// local scale (and its parent's), centred on `centre`.
struct PictureArea {
  float width = 0;
  float height = 0;
  float left = 0;
  float right = 0;
  float top = 0;
  float bot = 0;
};

PictureArea AreaOf(engine::Vector2 colliderSize, const engine::Transform& transform, engine::Vector3 centre);

}  // namespace PixelReveal
