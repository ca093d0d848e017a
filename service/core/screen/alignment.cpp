/*
 * Moves an object to a pinned place in the camera's world rectangle, and works out the offsets for
 * a place it already has. SetAlignment turns the two alignments into pins and hands them with the
 * offsets to PinArea, which returns the new position. Nothing here repeats this once awake or
 * start has done it, so a camera that moves or resizes later needs another SetAlignment call.
 */
#include "service/core/screen/alignment.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "service/core/screen/get_screen.hpp"
#include "service/core/screen/pin_area.hpp"

namespace KWO {

namespace {

AxisPin PinOf(Alignment::hAlignment h) {
  return HorizontalPin(static_cast<int>(h));
}
AxisPin PinOf(Alignment::vAlignment v) {
  return VerticalPin(static_cast<int>(v));
}

}  // namespace

void Alignment::awake() {
  if (awakeApply) SetAlignment();
}

void Alignment::start() {
  if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
  const AxisPin h = relative ? AxisPin::centerRelative : PinOf(hAlign);
  const AxisPin v = relative ? AxisPin::centerRelative : PinOf(vAlign);
  engine::Transform& placed = transform();
  placed.set_position(
      PinArea::OfCamera(GetScreen::RequireCamera()).Place(placed.position(), h, v, {xOffset, yOffset}));
}

void Alignment::GetRelativePosition() {
  hAlign = hAlignment::centerRelative;
  vAlign = vAlignment::centerRelative;
  // With the camera at x 0 and a half width of 8, an object at x 4 gets xOffset 0.5; SetAlignment
  // then gives 0 + 8 x 0.5 = 4 again.
  const engine::Vector2 offset =
      CalculateOffsetForPosition(GetScreen::RequireCamera(), hAlign, vAlign, transform().position());
  xOffset = offset.x;
  yOffset = offset.y;
}

engine::Vector2 Alignment::CalculateOffsetForPosition(const engine::Camera& cam, hAlignment h, vAlignment v,
                                                      engine::Vector3 position) {
  return PinArea::OfCamera(cam).OffsetOf(position, PinOf(h), PinOf(v));
}

}  // namespace KWO
