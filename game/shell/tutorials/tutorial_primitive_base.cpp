/*
 * Holds the shared playback steps of the finger primitives: show the finger, choose its clips,
 * then create tweens that carry the common settings and callbacks. Derived classes replace the
 * clip or tween step and reuse the helpers here. Tween callbacks hold only weak references, so the
 * primitive must be owned by a shared_ptr before its tweens are made; otherwise the callback lists
 * do not run.
 */
#include "game/shell/tutorials/tutorial_primitive_base.hpp"

#include "engine/core/scene_object.hpp"
#include "game/shell/tutorials/finger_utils.hpp"
#include "tween/tw.hpp"

namespace KWO_Tutorials {

std::vector<engine::Vector3> PositionsOf(const std::vector<engine::Ref<engine::Transform>>& transforms) {
  std::vector<engine::Vector3> positions;
  positions.reserve(transforms.size());
  // A missing transform yields a default vector instead of being skipped, so the indexes still
  // match the input.
  for (const auto& transform : transforms)
    positions.push_back(transform ? transform->position() : engine::Vector3{});
  return positions;
}

TutorialPrimitiveBase& TutorialPrimitiveBase::SetEase(engine::tw::Ease value) {
  ease = value;
  return *this;
}

void TutorialPrimitiveBase::Play() {
  // The finger must be set before Play, since it is used without a check. Showing it comes first
  // so that the clip and tweens apply to a visible finger.
  finger->Show();
  DefineAnimation();
  CreateTweens();
}

// Takes the list by value, so a callback may add to or clear the original while this loop runs.
// Empty entries are skipped.
void TutorialPrimitiveBase::StartCallbacks(TutorialCallbacks callbacks) {
  for (const auto& callback : callbacks) {
    if (callback) callback();
  }
}

engine::tw::Callback TutorialPrimitiveBase::ListCall(TutorialCallbacks TutorialPrimitiveBase::*list) {
  // Stores which list to use, not its contents, so callbacks added after the tween was created
  // still run.
  return [weak = weak_from_this(), list] {
    if (const auto self = weak.lock()) StartCallbacks((*self).*list);
  };
}

// Loops, ease, time scale and speed settings are read at this point, so they must be set before
// CreateTweens. with_delay = false leaves the tween without the primitive's start delay.
void TutorialPrimitiveBase::ApplyStandardParameters(engine::tw::Tween& tween, bool with_delay) {
  tween.on_start(ListCall(&TutorialPrimitiveBase::onStartCallbacks))
      .on_update(ListCall(&TutorialPrimitiveBase::onUpdateCallbacks))
      .on_step_complete(ListCall(&TutorialPrimitiveBase::onStepCompleteCallbacks))
      .on_waypoint([weak = weak_from_this()](int) {
        if (const auto self = weak.lock()) StartCallbacks(self->onWaypointChangeCallbacks);
      })
      .on_complete(ListCall(&TutorialPrimitiveBase::onCompleteCallbacks))
      .loops(loops, loopType)
      .ease(ease)
      .ignore_time_scale(unscaledTime)
      .speed_based(speedBased);
  if (with_delay) tween.delay(delay);
  LinkToFinger(tween);
}

void TutorialPrimitiveBase::LinkToFinger(engine::tw::Tween& tween) const {
  if (finger) tween.link(finger->object().ref());
}

engine::tw::Tween TutorialPrimitiveBase::Carrier(float seconds) {
  // The null setter means this tween moves nothing; running from 0 to 1 just provides the time
  // span on which loops and callbacks depend.
  engine::tw::Tween tween = engine::tw::virtual_float(0, 1, seconds, nullptr);
  ApplyStandardParameters(tween);
  return tween;
}

void TutorialPrimitiveBase::MoveFingerTo(const engine::Vector3& position) const {
  finger->transform().set_position(position);
}

void TutorialPrimitiveBase::SetFingerAnimation(std::string_view clip1, std::string_view clip2,
                                               bool loop) const {
  finger->SetAnimation(clip1, clip2, loop);
}

void TutorialPrimitiveBase::PauseFingerSkeleton() const {
  if (finger) finger->Pause();
}

void TutorialPrimitiveBase::FollowParent(const engine::Ref<engine::Transform>& parent) {
  // The weak reference avoids a cycle, because the list belongs to the primitive itself and a
  // shared one would keep it alive. Each call adds another follower, and the last one added sets
  // the final position.
  onUpdateCallbacks.push_back([weak = weak_from_this(), parent] {
    const auto self = weak.lock();
    if (!self || !parent || !self->finger) return;
    self->MoveFingerTo(parent->position());
  });
}

void TutorialPrimitiveBase::ParentFingerTo(const engine::Ref<engine::Transform>& parent) const {
  // Unlike FollowParent, this changes the hierarchy, so the finger moves with the parent without a
  // running tween.
  if (finger && parent) finger->transform().set_parent(parent.get());
}

}  // namespace KWO_Tutorials

namespace KWO_Tutorials {

// Returns a tween without the common loops, ease or callbacks; these come from
// ApplyStandardParameters.
engine::tw::Tween TutorialPrimitiveBase::FingerPath(const std::vector<engine::Vector3>& positions,
                                                    engine::tw::PathType type,
                                                    engine::tw::PathMode mode) const {
  if (!positions.empty()) MoveFingerTo(positions.front());
  // The path starts where the finger stands, so the first position is not a waypoint again.
  std::span<const engine::Vector3> waypoints(positions);
  // For A, B, C the finger is placed at A and the waypoints are B and C. A single position is
  // kept, so the path still has one waypoint.
  if (waypoints.size() > 1) waypoints = waypoints.subspan(1);
  return engine::tw::path(finger->transform().ref_as<engine::Transform>(), waypoints, duration, type, mode);
}

}  // namespace KWO_Tutorials
