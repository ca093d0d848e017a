#pragma once

#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace engine {
class Camera;
}

namespace KWO {

// Where an object is pinned on one axis of an area: its low edge (left or
// bottom), centre, high edge (right or top), or a fraction of the half size
// from the centre.
enum class AxisPin { none, low, center, high, centerRelative };

// The pin of an authored alignment, numbered none 0, left 1, center 2,
// right 3, centerRelative 4 (horizontal) and none 0, top 1, center 2,
// bottom 3, centerRelative 4 (vertical).
AxisPin HorizontalPin(int alignment);
AxisPin VerticalPin(int alignment);

// The area that alignment components pin objects to: corners and centre in
// world units.
struct PinArea {
  engine::Vector3 min;
  engine::Vector3 center;
  engine::Vector3 max;

  // The camera's visible world rectangle around its position.
  static PinArea OfCamera(const engine::Camera& cam);

  // The position pinned on both axes with the offsets (world units, or
  // fractions of the half size for centerRelative); z is kept, and so is an
  // axis pinned to none.
  engine::Vector3 Place(engine::Vector3 current, AxisPin h, AxisPin v, engine::Vector2 offset) const;
  // The offsets that Place would need to put an object at `position`: 0 for
  // none, and 0 for centerRelative on an axis of zero half size.
  engine::Vector2 OffsetOf(engine::Vector3 position, AxisPin h, AxisPin v) const;
};

}  // namespace KWO
