/*
 * Moves an object to an edge or the centre of either the safe area or the camera's whole
 * rectangle. AreaFor picks the rectangle, and PinArea does the arithmetic for both placing an
 * object and measuring its offsets. The work is done once, in awake or in start.
 */
#include "service/core/screen/safe_area_alignment.hpp"

#include "engine/core/transform.hpp"
#include "service/core/screen/get_screen.hpp"
#include "service/core/screen/pin_area.hpp"
#include "service/core/screen/safe_area_container.hpp"

namespace KWO::Utility {

namespace {

AxisPin PinOf(SafeAreaAlignment::hAlignment h) {
  return HorizontalPin(static_cast<int>(h));
}
AxisPin PinOf(SafeAreaAlignment::vAlignment v) {
  return VerticalPin(static_cast<int>(v));
}

PinArea AreaFor(bool relativeSafeArea, const engine::Camera& cam) {
  if (!relativeSafeArea) return PinArea::OfCamera(cam);
  // The corners come through GetScreen's camera, so `cam` has no effect on this branch. Their z
  // does not matter, since PinArea::Place keeps the object's own z.
  return {SafeAreaContainer::MinSafeAreaWorld(), SafeAreaContainer::CenterSafeAreaWorld(),
          SafeAreaContainer::MaxSafeAreaWorld()};
}

}  // namespace

void SafeAreaAlignment::awake() {
  if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::start() {
  if (!awakeApply) SetAlignment();
}

void SafeAreaAlignment::SetAlignment() {
  const PinArea area = AreaFor(relativeSafeArea, GetScreen::RequireCamera());
  engine::Transform& placed = transform();
  placed.set_position(area.Place(placed.position(), PinOf(hAlign), PinOf(vAlign), {xOffset, yOffset}));
}

engine::Vector2 SafeAreaAlignment::CalculateOffsetForPosition(const engine::Camera& cam, hAlignment h,
                                                              vAlignment v, engine::Vector3 position) const {
  return AreaFor(relativeSafeArea, cam).OffsetOf(position, PinOf(h), PinOf(v));
}

}  // namespace KWO::Utility
