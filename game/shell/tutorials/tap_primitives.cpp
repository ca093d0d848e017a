/*
 * Sets up the tap, double tap and press-and-hold finger hints on top of CarrierPrimitive. The taps
 * mostly supply a clip name and a length. The hold stores its own duration, replaces the clip
 * setup, and turns a negative duration into a very long one before the base builds its tween.
 */
#include "game/shell/tutorials/tap_primitives.hpp"

#include "engine/log/log.hpp"
#include "engine/text/number_text.hpp"

namespace KWO_Tutorials {

Tap::Tap(const engine::Vector3& tapPosition, bool scale)
    : CarrierPrimitive(tapPosition), scaleWhileTap(scale) {}
Tap::Tap(const engine::Ref<engine::Transform>& tapTransform, bool scale)
    : CarrierPrimitive(tapTransform), scaleWhileTap(scale) {}

std::string Tap::AnimationName() const {
  return scaleWhileTap ? "Tap_Scaling" : "Tap";
}

DoubleTap::DoubleTap(const engine::Vector3& tapPosition, bool scale)
    : CarrierPrimitive(tapPosition), scaleWhileTap(scale) {}
DoubleTap::DoubleTap(const engine::Ref<engine::Transform>& tapTransform, bool scale)
    : CarrierPrimitive(tapTransform), scaleWhileTap(scale) {}

TapNHold::TapNHold(const engine::Vector3& tapPosition, float holdDuration) : CarrierPrimitive(tapPosition) {
  // The duration is stored as given; a negative value is resolved only in CreateTweens, so it can
  // still be changed until then.
  duration = holdDuration;
  PressAtStart();
}
TapNHold::TapNHold(const engine::Ref<engine::Transform>& tapTransform, float holdDuration)
    : CarrierPrimitive(tapTransform) {
  duration = holdDuration;
  PressAtStart();
}

// Sets the press clip again when the tween starts, through the same start list that callers can
// add to. DefineAnimation has already set it once during Play.
void TapNHold::PressAtStart() {
  // The list lives in this primitive, so the callback runs only while it does.
  onStartCallbacks.push_back([this] { SetFingerAnimation("Tap_Down", "Tap_Down_Idle", true); });
}

void TapNHold::DefineAnimation() {
  SetFingerAnimation("Tap_Down", "Tap_Down_Idle", true);
  // The press pair replaces the base clip setup, and the parent is read here, so a parent set
  // after Play has no effect on this call.
  ParentFingerTo(parent);
}

void TapNHold::CreateTweens() {
  // This must come before the base call, because Length() returns duration. The replaced value
  // stays in the member, and a duration of 0 is left as it is.
  if (duration < 0) duration = FingerUtils::INFINITY_SECONDS;
  engine::log_info("TapNHold duration: " + engine::text::format_float(duration));
  CarrierPrimitive::CreateTweens();
}

}  // namespace KWO_Tutorials
