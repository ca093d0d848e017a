/*
 * Computes pinned positions and the offsets that lead back to them, one axis at a time. PinArea
 * splits its corners and centre into an x and a y Span, and each Span applies the pin of its axis.
 * The numbered alignments of the components reach these pins through the two lookup tables.
 */
#include "service/core/screen/pin_area.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "service/core/screen/get_screen.hpp"

namespace KWO {

namespace {

// One axis of the area.
struct Span {
  float min;
  float center;
  float max;

  float HalfSize() const { return std::abs(max - center); }

  // On a span of 2, 10, 18, low with offset 1 gives 3, high with -1 gives 17, and centerRelative
  // with 0.25 gives 10 + 8 x 0.25 = 12. Offsets count towards larger coordinates for each pin, so
  // moving inwards from the high edge takes a negative one.
  float Place(AxisPin pin, float current, float offset) const {
    switch (pin) {
      case AxisPin::low:
        return min + offset;
      case AxisPin::center:
        return center + offset;
      case AxisPin::high:
        return max + offset;
      case AxisPin::centerRelative:
        return center + HalfSize() * offset;
      case AxisPin::none:
        break;
    }
    return current;
  }

  // The inverse of Place: on the span 2, 10, 18, position 12 with centerRelative gives (12 - 10) /
  // 8 = 0.25. A new pin needs a matching case in both methods.
  float OffsetOf(AxisPin pin, float position) const {
    switch (pin) {
      case AxisPin::low:
        return position - min;
      case AxisPin::center:
        return position - center;
      case AxisPin::high:
        return position - max;
      case AxisPin::centerRelative:
        return HalfSize() == 0 ? 0.F : (position - center) / HalfSize();
      case AxisPin::none:
        break;
    }
    return 0;
  }
};

Span XOf(const PinArea& area) {
  return {area.min.x, area.center.x, area.max.x};
}
Span YOf(const PinArea& area) {
  return {area.min.y, area.center.y, area.max.y};
}

AxisPin PinAt(const std::array<AxisPin, 5>& pins, int alignment) {
  // Numbers outside the table become none, which leaves that axis where it is.
  return alignment >= 0 && alignment < static_cast<int>(pins.size())
             ? pins[static_cast<std::size_t>(alignment)]
             : AxisPin::none;
}

}  // namespace

AxisPin HorizontalPin(int alignment) {
  return PinAt({AxisPin::none, AxisPin::low, AxisPin::center, AxisPin::high, AxisPin::centerRelative},
               alignment);
}

AxisPin VerticalPin(int alignment) {
  // High and low are swapped against the horizontal table, because alignment 1 means top and world
  // y grows upwards.
  return PinAt({AxisPin::none, AxisPin::high, AxisPin::center, AxisPin::low, AxisPin::centerRelative},
               alignment);
}

PinArea PinArea::OfCamera(const engine::Camera& cam) {
  return {GetScreen::MinWorld(cam), cam.transform().position(), GetScreen::MaxWorld(cam)};
}

engine::Vector3 PinArea::Place(engine::Vector3 current, AxisPin h, AxisPin v, engine::Vector2 offset) const {
  return {XOf(*this).Place(h, current.x, offset.x), YOf(*this).Place(v, current.y, offset.y), current.z};
}

engine::Vector2 PinArea::OffsetOf(engine::Vector3 position, AxisPin h, AxisPin v) const {
  return {XOf(*this).OffsetOf(h, position.x), YOf(*this).OffsetOf(v, position.y)};
}

}  // namespace KWO
