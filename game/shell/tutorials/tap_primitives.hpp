/*
 * Declares three finger hints that differ in the clip they name and the length they report to the
 * shared base. Tap and DoubleTap take fixed lengths from FingerUtils, while TapNHold reports its
 * own duration. Each can be placed by a position or by a transform.
 */
#pragma once

#include <string>

#include "game/shell/tutorials/carrier_primitive.hpp"

namespace KWO_Tutorials {

class Tap : public CarrierPrimitive<Tap> {
 public:
  explicit Tap(const engine::Vector3& tapPosition, bool scaleWhileTap = false);
  explicit Tap(const engine::Ref<engine::Transform>& tapTransform, bool scaleWhileTap = false);

  // Read whenever AnimationName runs, so it has to be set before the clip is chosen. True gives
  // "Tap_Scaling", false gives "Tap".
  bool scaleWhileTap = false;

 protected:
  std::string AnimationName() const override;
  float Length() const override { return FingerUtils::Lengths().TAP_ANIM_LENGTH; }
};

// The scale flag is kept but not used.
class DoubleTap : public CarrierPrimitive<DoubleTap> {
 public:
  explicit DoubleTap(const engine::Vector3& tapPosition, bool scaleWhileTap = false);
  explicit DoubleTap(const engine::Ref<engine::Transform>& tapTransform, bool scaleWhileTap = false);

  bool scaleWhileTap = false;

 protected:
  std::string AnimationName() const override { return "Double_Tap"; }
  float Length() const override { return FingerUtils::Lengths().DOUBLE_TAP_ANIM_LENGTH; }
};

// Presses and holds for `duration` (negative: without end, FingerUtils'
// 1000 s). A parent set before Play also becomes the finger's parent.
class TapNHold : public CarrierPrimitive<TapNHold> {
 public:
  // The default of -1 selects the endless hold; 0 is a real duration and is not replaced.
  explicit TapNHold(const engine::Vector3& tapPosition, float holdDuration = -1);
  explicit TapNHold(const engine::Ref<engine::Transform>& tapTransform, float holdDuration = -1);

  // Returns TapNHold& so that calls can be chained without losing the derived type.
  TapNHold& SetLoops(int cycles, engine::tw::LoopType type = engine::tw::LoopType::Restart) {
    return SetLoopsOfType(cycles, type);
  }
  void DefineAnimation() override;
  void CreateTweens() override;

 protected:
  std::string AnimationName() const override { return "Tap_Down"; }
  // This is the raw member, so it is negative for an endless hold until CreateTweens has replaced
  // it.
  float Length() const override { return duration; }

 private:
  void PressAtStart();
};

}  // namespace KWO_Tutorials
