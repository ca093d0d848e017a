/*
 * Moves a pressed finger along a path with a single tween. The constructors reduce their input to
 * a list of positions, from which CreateTweens builds the path; DefineAnimation supplies the
 * looping pressed pose.
 */
#include "game/shell/tutorials/drag.hpp"

#include "game/shell/tutorials/finger_utils.hpp"

namespace KWO_Tutorials {

Drag::Drag(std::vector<engine::Vector3> points, float seconds, PathType type, PathMode mode)
    : positions(std::move(points)), pathType(type), pathMode(mode) {
  duration = seconds;
}
// The transforms are read once, here: moving them later does not change the path.
Drag::Drag(const std::vector<engine::Ref<engine::Transform>>& points, float seconds, PathType type,
           PathMode mode)
    : Drag(PositionsOf(points), seconds, type, mode) {}
Drag::Drag(const engine::Vector3& startPosition, const engine::Vector3& endPosition, float seconds,
           PathType type, PathMode mode)
    : Drag(std::vector<engine::Vector3>{startPosition, endPosition}, seconds, type, mode) {}
Drag::Drag(const engine::Ref<engine::Transform>& startTransform,
           const engine::Ref<engine::Transform>& endTransform, float seconds, PathType type, PathMode mode)
    : Drag(PositionsOf({startTransform, endTransform}), seconds, type, mode) {}

Drag& Drag::SetParent(engine::Ref<engine::Transform> value) {
  parent = std::move(value);
  // Passes the stored member, because `value` has been moved from.
  ParentFingerTo(parent);
  return *this;
}

void Drag::Kill() {
  FingerUtils::KillAndClear(tween);
}

void Drag::Pause() {
  PauseFingerSkeleton();
}

void Drag::Complete() {
  Kill();
  tween = {};
  StartCallbacks(onCompleteCallbacks);
}

void Drag::DefineAnimation() {
  SetFingerAnimation("Tap_Down_Idle", {}, true);
}

void Drag::CreateTweens() {
  // Ends the previous tween first, so that two never drive the finger together.
  Kill();
  tween = FingerPath(positions, pathType, pathMode);
  ApplyStandardParameters(tween);
}

}  // namespace KWO_Tutorials
