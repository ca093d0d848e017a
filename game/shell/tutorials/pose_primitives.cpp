/*
 * Supplies the constructors and overrides in which the pose primitives differ from
 * CarrierPrimitive. The constructors take a fixed position or a transform for the base, and keep
 * the variant that later selects the clip.
 */
#include "game/shell/tutorials/pose_primitives.hpp"

#include "engine/log/log.hpp"

namespace KWO_Tutorials {

Point::Point(const engine::Vector3& pointPosition, Directions dir)
    : CarrierPrimitive(pointPosition), direction(dir) {}
Point::Point(const engine::Ref<engine::Transform>& pointTransform, Directions dir)
    : CarrierPrimitive(pointTransform), direction(dir) {}

void Shake::Complete() {
  CarrierPrimitive::Complete();
  // Cleared after the base call, so the base still finds the handle while completing.
  tween = {};
}

Twist::Twist(const engine::Vector3& twistPosition, RotationType type)
    : CarrierPrimitive(twistPosition), rotationType(type) {}
Twist::Twist(const engine::Ref<engine::Transform>& twistTransform, RotationType type)
    : CarrierPrimitive(twistTransform), rotationType(type) {}

Twist& Twist::SetParent(engine::Ref<engine::Transform> value) {
  // Has to precede the return, which moves value away.
  ParentFingerTo(value);
  return CarrierPrimitive::SetParent(std::move(value));
}

Zoom::Zoom(const engine::Vector3& tapPosition, ZoomType type)
    : CarrierPrimitive(tapPosition), zoomType(type) {}
Zoom::Zoom(const engine::Ref<engine::Transform>& tapTransform, ZoomType type)
    : CarrierPrimitive(tapTransform), zoomType(type) {}

Zoom& Zoom::SetParent(engine::Ref<engine::Transform> value) {
  parent = std::move(value);
  // Reads the member, since value has just been moved from.
  ParentFingerTo(parent);
  return *this;
}

void Zoom::CreateTweens() {
  // Appended before the base call, so it is already in the list when the tweens are built.
  onStepCompleteCallbacks.push_back([] { engine::log_info("Step Complete"); });
  CarrierPrimitive::CreateTweens();
}

void Zoom::Complete() {
  CarrierPrimitive::Complete();
  tween = {};
}

}  // namespace KWO_Tutorials
