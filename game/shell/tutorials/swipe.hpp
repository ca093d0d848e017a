#pragma once

#include <string>

#include "game/shell/tutorials/carrier_primitive.hpp"
#include "game/shell/tutorials/finger_animations.hpp"

namespace KWO_Tutorials {

// A position swipe plays "Swipe_<direction>" in place; an interval swipe
// moves the finger from start to end with the stationary animation that
// matches the travel. Pause also pauses the tween.
class Swipe : public CarrierPrimitive<Swipe> {
 public:
  enum class SwipeType : std::int32_t { Position = 0, Interval = 1 };

  Swipe(const engine::Vector3& swipePosition, Directions swipeDirection);
  Swipe(const engine::Ref<engine::Transform>& swipeTransform, Directions swipeDirection);
  Swipe(const engine::Vector3& start, const engine::Vector3& end);
  Swipe(const engine::Ref<engine::Transform>& start, const engine::Ref<engine::Transform>& end);

  SwipeType swipeType = SwipeType::Position;
  Directions swipeDirection = Directions::Up;
  engine::Vector3 endPosition;

  void Pause() override;
  void CreateTweens() override;
  // The interval form's animation from its travel.
  static FingerAnimations IntervalAnimation(const engine::Vector3& start, const engine::Vector3& end);

 protected:
  std::string AnimationName() const override;
  float Length() const override { return FingerUtils::Lengths().SWIPE_ANIM_LEENGTH; }
};

}  // namespace KWO_Tutorials
