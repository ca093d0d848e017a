/*
 * Builds the finger hint for a swipe, either played in place or travelling between two points. The
 * constructor picks the form: a direction keeps the default Position type, while two points select
 * Interval and fix the end position. The name lookup and CreateTweens both branch on swipeType, so
 * clip and motion must agree on it.
 */
#include "game/shell/tutorials/swipe.hpp"

#include <cmath>

#include "tween/tw.hpp"

namespace KWO_Tutorials {

Swipe::Swipe(const engine::Vector3& swipePosition, Directions direction)
    : CarrierPrimitive(swipePosition), swipeDirection(direction) {}
Swipe::Swipe(const engine::Ref<engine::Transform>& swipeTransform, Directions direction)
    : CarrierPrimitive(swipeTransform), swipeDirection(direction) {}
Swipe::Swipe(const engine::Vector3& start, const engine::Vector3& end)
    : CarrierPrimitive(start), swipeType(SwipeType::Interval), endPosition(end) {}
// The end position is read once here, so later movement of the end transform does not change the
// swipe. The end must refer to a live transform.
Swipe::Swipe(const engine::Ref<engine::Transform>& start, const engine::Ref<engine::Transform>& end)
    : CarrierPrimitive(start), swipeType(SwipeType::Interval), endPosition(end->position()) {}

FingerAnimations Swipe::IntervalAnimation(const engine::Vector3& start, const engine::Vector3& end) {
  // The longer axis wins and a tie counts as horizontal. From (0, 0) to (3, -5), 5 > 3 and the
  // start is higher, so the result is Swipe_Down_Stationary; zero travel falls through to
  // Swipe_Right_Stationary.
  if (std::abs(start.y - end.y) > std::abs(start.x - end.x)) {
    return start.y > end.y ? FingerAnimations::Swipe_Down_Stationary : FingerAnimations::Swipe_Up_Stationary;
  }
  return start.x > end.x ? FingerAnimations::Swipe_Left_Stationary : FingerAnimations::Swipe_Right_Stationary;
}

std::string Swipe::AnimationName() const {
  if (swipeType == SwipeType::Interval) return engine::enum_name(IntervalAnimation(position, endPosition));
  return "Swipe_" + engine::enum_name(swipeDirection);
}

void Swipe::Pause() {
  // Skeleton and tween run separately, so pausing only one would leave the finger animating on the
  // spot or sliding while frozen.
  PauseFingerSkeleton();
  tween.pause();
}

void Swipe::CreateTweens() {
  if (swipeType == SwipeType::Position) {
    CarrierPrimitive::CreateTweens();
    return;
  }
  Kill();
  // The tween is given only its end, so the finger has to stand at the start before the tween is
  // made.
  MoveFingerTo(position);
  tween = engine::tw::move(finger->transform().ref_as<engine::Transform>(), endPosition, Length());
  ApplyStandardParameters(tween);
}

}  // namespace KWO_Tutorials
