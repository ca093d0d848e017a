/*
 * Defines the hints that play a single pose clip on the finger. Each type tells CarrierPrimitive
 * which clip to play and how long it lasts, and the base does the rest. Where a type has variants,
 * the clip name is a prefix plus the enumerator's name, so enumerators must be spelled as the
 * skeleton's animations are. Lengths come from FingerUtils and stay 0 until its Init has read
 * them. Each class passes itself to the base template, which lets inherited setters return the
 * concrete type for chaining.
 */
#pragma once

#include <string>

#include "game/shell/tutorials/carrier_primitive.hpp"
#include "game/shell/tutorials/finger_animations.hpp"

namespace KWO_Tutorials {

// The direction changes only the clip: Directions::Right plays "Point_Right", yet the length is
// the one Init measured on Point_Up. The pointing clips therefore need equal lengths for the
// timing to fit.
class Point : public CarrierPrimitive<Point> {
 public:
  explicit Point(const engine::Vector3& pointPosition, Directions direction = Directions::Right);
  explicit Point(const engine::Ref<engine::Transform>& pointTransform,
                 Directions direction = Directions::Right);

  Directions direction = Directions::Right;

 protected:
  // Built from the field on each call, so a direction changed after construction shows in the next
  // name requested.
  std::string AnimationName() const override { return "Point_" + engine::enum_name(direction); }
  float Length() const override { return FingerUtils::Lengths().POINT_ANIM_LENGTH; }
};

class Shake : public CarrierPrimitive<Shake> {
 public:
  explicit Shake(const engine::Vector3& shakePosition) : CarrierPrimitive(shakePosition) {}
  explicit Shake(const engine::Ref<engine::Transform>& shakeTransform) : CarrierPrimitive(shakeTransform) {}

  // Also forgets the tween.
  void Complete() override;

 protected:
  std::string AnimationName() const override { return "Shake"; }
  float Length() const override { return FingerUtils::Lengths().SHAKE_ANIM_LENGTH; }
};

// RotationType::ClockWise gives "Twist_ClockWise", the clip that Init measures; the other rotation
// is timed by that same length.
class Twist : public CarrierPrimitive<Twist> {
 public:
  Twist(const engine::Vector3& twistPosition, RotationType rotationType);
  Twist(const engine::Ref<engine::Transform>& twistTransform, RotationType rotationType);

  RotationType rotationType = RotationType::ClockWise;

  // The finger becomes the parent's child at once (world position kept) and follows it.
  Twist& SetParent(engine::Ref<engine::Transform> value);

 protected:
  std::string AnimationName() const override { return "Twist_" + engine::enum_name(rotationType); }
  float Length() const override { return FingerUtils::Lengths().TWIST_ANIM_LENGTH; }
};

class Wipe : public CarrierPrimitive<Wipe> {
 public:
  explicit Wipe(const engine::Vector3& cleanPosition) : CarrierPrimitive(cleanPosition) {}
  explicit Wipe(const engine::Ref<engine::Transform>& cleanTransform) : CarrierPrimitive(cleanTransform) {}

 protected:
  std::string AnimationName() const override { return "Wipe"; }
  float Length() const override { return FingerUtils::Lengths().WIPE_ANIM_LENGTH; }
};

// Each CreateTweens adds one more step-complete callback that logs "Step
// Complete"; OnComplete adds to the update callbacks.
class Zoom : public CarrierPrimitive<Zoom> {
 public:
  Zoom(const engine::Vector3& tapPosition, ZoomType zoomType);
  Zoom(const engine::Ref<engine::Transform>& tapTransform, ZoomType zoomType);

  ZoomType zoomType = ZoomType::In;

  Zoom& OnComplete(TutorialCallback callback) { return Append(onUpdateCallbacks, std::move(callback)); }
  // The finger becomes the parent's child at once.
  Zoom& SetParent(engine::Ref<engine::Transform> value);
  void CreateTweens() override;
  // Also forgets the tween.
  void Complete() override;

 protected:
  // ZoomType::In gives "Zoom_In", whose measured length also times the other zoom type.
  std::string AnimationName() const override { return "Zoom_" + engine::enum_name(zoomType); }
  float Length() const override { return FingerUtils::Lengths().ZOOM_ANIM_LENGTH; }
};

}  // namespace KWO_Tutorials
