/*
 * Turns a request for a tap, swipe or drag hint into a delayed start of one looping finger
 * primitive. The Show methods wrap the matching Play call in a function and hand it to Schedule,
 * which keeps a single pending start. When the delay ends, the Play method builds its primitive
 * and passes it to PlayEndless, which wraps it in a FingerTutorial and plays it. StopTutorial
 * covers both phases, the waiting and the showing. The Play methods can also be called directly to
 * skip the delay.
 */
#include "game/shell/tutorials/tutorial_handler.hpp"

#include "engine/core/scene_object.hpp"
#include "game/shell/tutorials/drag.hpp"
#include "game/shell/tutorials/finger_utils.hpp"
#include "game/shell/tutorials/swipe.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"
#include "tween/tw.hpp"

namespace KWO {

using namespace KWO_Tutorials;
using engine::Vector3;

namespace {
constexpr int kEndless = -1;
}  // namespace

// Keeps one request at a time: the old timer is killed before its function is replaced, so two
// quick calls lead to one hint, the later one.
void TutorialHandler::Schedule(std::function<void()> start, float timeToShowTutorial) {
  FingerUtils::KillAndClear(_tweenTutorial);
  pending_start_ = std::move(start);
  _tweenTutorial = engine::tw::delayed_call(
      timeToShowTutorial,
      [self = ref_as<TutorialHandler>()] {
        // The stored functions capture a raw this. They are reached only through self, so they
        // cannot run after the component is gone.
        if (self && self->pending_start_) self->pending_start_();
      },
      /*ignore_time_scale=*/true);
  // Ties the timer to the scene object as well, so it ends with the object instead of waiting out
  // its delay.
  _tweenTutorial.link(object().ref());
}

void TutorialHandler::ShowTapTutorial(const Vector3& transform, float timeToShowTutorial) {
  // The position is captured by value because the caller's reference may be gone when the delay
  // ends.
  Schedule([this, transform] { PlayTapTutorial(transform); }, timeToShowTutorial);
}

void TutorialHandler::ShowSwipeTutorial(const Vector3& startPosition, const Vector3& endPosition,
                                        float timeToShowTutorial) {
  // Two points lead to the travelling form of Swipe, while the overload with a direction leads to
  // the one played in place.
  Schedule([this, startPosition, endPosition] { PlaySwipeTutorial(startPosition, endPosition); },
           timeToShowTutorial);
}

void TutorialHandler::ShowSwipeTutorial(const Vector3& transform, Directions directions,
                                        float timeToShowTutorial) {
  Schedule([this, transform, directions] { PlaySwipeTutorial(transform, directions); }, timeToShowTutorial);
}

void TutorialHandler::ShowDragTutorial(const engine::Ref<engine::Transform>& startPosition,
                                       const engine::Ref<engine::Transform>& endPosition, float duration,
                                       float timeToShowTutorial) {
  // Captures the references, not positions, so movement of the transforms during the delay is
  // still taken into account.
  Schedule([this, startPosition, endPosition,
            duration] { PlayDragTutorial(startPosition, endPosition, duration); },
           timeToShowTutorial);
}

void TutorialHandler::ShowDragTutorial(const Vector3& startPosition, const Vector3& endPosition,
                                       float duration, float timeToShowTutorial) {
  Schedule([this, startPosition, endPosition,
            duration] { PlayDragTutorial(startPosition, endPosition, duration); },
           timeToShowTutorial);
}

void TutorialHandler::ShowDragTutorial(const Transforms& position, float duration, float timeToShowTutorial) {
  // Captures a copy of the whole list, so later changes to the caller's vector do not affect the
  // pending drag.
  Schedule([this, position, duration] { PlayDragTutorial(position, duration); }, timeToShowTutorial);
}

void TutorialHandler::PlayEndless(const std::shared_ptr<TutorialPrimitiveBase>& primitive) {
  // Loop settings must be in place before Play, because the primitive reads them while it creates
  // its tweens. Any loop count set earlier on the primitive is overwritten.
  primitive->loops = kEndless;
  primitive->loopType = engine::tw::LoopType::Restart;
  // Replaces the stored pointer without calling Stop on the previous hint, so a caller must stop
  // that one while it can still be reached here.
  _fingerTapTutorial = std::make_shared<FingerTutorial>(primitive);
  _fingerTapTutorial->Play();
}

void TutorialHandler::PlayTapTutorial(const Vector3& transform) {
  PlayEndless(std::make_shared<Tap>(transform));
}

void TutorialHandler::PlaySwipeTutorial(const Vector3& startPosition, const Vector3& endPosition) {
  PlayEndless(std::make_shared<Swipe>(startPosition, endPosition));
}

void TutorialHandler::PlaySwipeTutorial(const Vector3& transform, Directions directions) {
  PlayEndless(std::make_shared<Swipe>(transform, directions));
}

void TutorialHandler::PlayDragTutorial(const engine::Ref<engine::Transform>& startPosition,
                                       const engine::Ref<engine::Transform>& endPosition, float duration) {
  PlayEndless(std::make_shared<Drag>(startPosition, endPosition, duration));
}

void TutorialHandler::PlayDragTutorial(const Vector3& startPosition, const Vector3& endPosition,
                                       float duration) {
  PlayEndless(std::make_shared<Drag>(startPosition, endPosition, duration));
}

void TutorialHandler::PlayDragTutorial(const Transforms& position, float duration) {
  PlayEndless(std::make_shared<Drag>(position, duration));
}

void TutorialHandler::StopTutorial() {
  // Either part may be idle: before the delay ends there may be no hint yet, and afterwards the
  // timer has already fired. The hint pointer is kept, so a repeated call reaches Stop again.
  if (_fingerTapTutorial) _fingerTapTutorial->Stop();
  FingerUtils::KillAndClear(_tweenTutorial);
}

}  // namespace KWO
