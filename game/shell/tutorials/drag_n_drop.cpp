/*
 * Plays a press, a move along the points and a release as one sequence. The press and release
 * parts move nothing and only hold time for the finger's animations. The pressed pose comes from a
 * start callback added at construction, and the lifting pose is set when the move completes. The
 * tweens reach the primitive through weak references, so it must be owned by a shared_ptr before
 * CreateTweens runs.
 */
#include "game/shell/tutorials/drag_n_drop.hpp"

#include "game/shell/tutorials/finger_utils.hpp"
#include "tween/tw.hpp"

namespace KWO_Tutorials {

DragNDrop::DragNDrop(std::vector<engine::Vector3> path, float seconds, PathType type, PathMode mode)
    : points(std::move(path)), pathType(type), pathMode(mode) {
  duration = seconds;
  PressAtStart();
}
DragNDrop::DragNDrop(const std::vector<engine::Ref<engine::Transform>>& transforms, float seconds,
                     PathType type, PathMode mode)
    : DragNDrop(PositionsOf(transforms), seconds, type, mode) {}
DragNDrop::DragNDrop(const engine::Ref<engine::Transform>& startPoint,
                     const engine::Ref<engine::Transform>& endPoint, float seconds, PathType type,
                     PathMode mode)
    : DragNDrop(PositionsOf({startPoint, endPoint}), seconds, type, mode) {}
DragNDrop::DragNDrop(const engine::Vector3& startPoint, const engine::Vector3& endPoint, float seconds)
    : DragNDrop(std::vector<engine::Vector3>{startPoint, endPoint}, seconds) {}

// Runs from the one constructor the others delegate to, so the pose is added once and comes before
// any start callback a caller adds.
void DragNDrop::PressAtStart() {
  // The list lives in this primitive, so the callback runs only while it does.
  onStartCallbacks.push_back([this] { SetFingerAnimation("Tap_Down", "Tap_Down_Idle", false); });
}

DragNDrop& DragNDrop::SetPathType(PathType type) {
  pathType = type;
  return *this;
}

DragNDrop& DragNDrop::SetPathMode(PathMode mode) {
  pathMode = mode;
  return *this;
}

void DragNDrop::Kill() {
  FingerUtils::KillAndClear(drag);
}

void DragNDrop::Pause() {
  // The sequence has to stop along with the skeleton, or the finger would glide on in a frozen
  // pose.
  drag.pause();
  PauseFingerSkeleton();
}

void DragNDrop::Complete() {
  Kill();
  StartCallbacks(onCompleteCallbacks);
}

engine::tw::Tween DragNDrop::PressCarrier() {
  // With no setter the 0 to 1 value goes nowhere; the tween only lasts as long as the press
  // animation.
  engine::tw::Tween press =
      engine::tw::virtual_float(0, 1, FingerUtils::Lengths().TAP_DOWN_ANIM_LENGTH, nullptr);
  press.on_start(ListCall(&TutorialPrimitiveBase::onStartCallbacks))
      .on_update(ListCall(&TutorialPrimitiveBase::onUpdateCallbacks));
  return press;
}

engine::tw::Tween DragNDrop::Move() {
  engine::tw::Tween move = FingerPath(points, pathType, pathMode);
  move.ease(ease)
      .speed_based(speedBased)
      .ignore_time_scale(unscaledTime)
      .on_start(ListCall(&TutorialPrimitiveBase::onStartCallbacks))
      .on_pause(ListCall(&TutorialPrimitiveBase::onPauseCallbacks))
      .on_update(ListCall(&TutorialPrimitiveBase::onUpdateCallbacks))
      .on_waypoint([weak = weak_from_this()](int) {
        // The weak reference keeps the tween from prolonging the primitive's life; once the
        // primitive is gone, the callback does nothing.
        if (const auto self = weak.lock()) StartCallbacks(self->onUpdateCallbacks);
      })
      .on_complete([weak = weak_from_this()] {
        if (const auto self = weak.lock())
          static_cast<DragNDrop&>(*self).SetFingerAnimation("Tap_Up", "Idle", false);
      });
  return move;
}

engine::tw::Tween DragNDrop::ReleaseCarrier() {
  // Uses the press animation's length again, so both ends of the step take equally long.
  engine::tw::Tween release =
      engine::tw::virtual_float(0, 1, FingerUtils::Lengths().TAP_DOWN_ANIM_LENGTH, nullptr);
  release.on_update(ListCall(&TutorialPrimitiveBase::onUpdateCallbacks));
  return release;
}

void DragNDrop::CreateTweens() {
  // The press part does not move the finger, so it is placed at the first point beforehand. The
  // check is needed because front() on an empty vector is undefined.
  if (!points.empty()) MoveFingerTo(points.front());
  Kill();
  drag = engine::tw::sequence();
  drag.append(PressCarrier()).append(Move()).append(ReleaseCarrier());
  // Loops are set on the whole sequence, so each cycle presses, moves and releases again.
  drag.on_step_complete(ListCall(&TutorialPrimitiveBase::onStepCompleteCallbacks))
      .loops(loops, loopType)
      .on_complete(ListCall(&TutorialPrimitiveBase::onCompleteCallbacks));
  LinkToFinger(drag);
}

}  // namespace KWO_Tutorials
