#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "game/shell/tutorials/finger.hpp"
#include "tween/ease.hpp"
#include "tween/path_shape.hpp"
#include "tween/record.hpp"
#include "tween/tween.hpp"

namespace KWO_Tutorials {

using TutorialCallback = std::function<void()>;
using TutorialCallbacks = std::vector<TutorialCallback>;

// The world positions of the transforms, read now (a dead one reads as the origin).
std::vector<engine::Vector3> PositionsOf(const std::vector<engine::Ref<engine::Transform>>& transforms);

// One step of a finger hint: places the finger, picks its animation and runs
// one tween (or sequence) that times the step, loops it and raises its
// callbacks. Primitives are shared objects (make them with std::make_shared):
// their tweens reach them through weak references, so a tween outliving its
// primitive does nothing more.
class TutorialPrimitiveBase : public std::enable_shared_from_this<TutorialPrimitiveBase> {
 public:
  TutorialPrimitiveBase() = default;
  TutorialPrimitiveBase(const TutorialPrimitiveBase&) = delete;
  TutorialPrimitiveBase& operator=(const TutorialPrimitiveBase&) = delete;
  virtual ~TutorialPrimitiveBase() = default;

  TutorialCallbacks onStartCallbacks;
  TutorialCallbacks onCompleteCallbacks;
  TutorialCallbacks onStepCompleteCallbacks;
  TutorialCallbacks onPauseCallbacks;
  TutorialCallbacks onUpdateCallbacks;
  TutorialCallbacks onWaypointChangeCallbacks;
  int loops = 1;  // -1: endless
  engine::tw::LoopType loopType = engine::tw::LoopType::Restart;
  float duration = 1;
  float delay = 0;
  engine::tw::Ease ease = engine::tw::Ease::Linear;
  bool speedBased = false;
  bool unscaledTime = false;
  engine::Ref<Finger> finger;

  virtual void Kill() = 0;
  virtual void Pause() = 0;
  virtual void Complete() = 0;
  virtual void DefineAnimation() {}
  virtual void CreateTweens() {}
  TutorialPrimitiveBase& SetEase(engine::tw::Ease value);

  void SetFinger(engine::Ref<Finger> value) { finger = std::move(value); }
  // Shows the finger, sets its animation and builds the step's tweens.
  void Play();
  // In list order over a copy, so a callback may add to the list.
  static void StartCallbacks(TutorialCallbacks callbacks);

 protected:
  // A tween callback running one of this primitive's lists while it lives.
  engine::tw::Callback ListCall(TutorialCallbacks TutorialPrimitiveBase::*list);
  // The standard parameters: the lists, loops, ease, time and delay options;
  // the tween dies with the finger's object.
  void ApplyStandardParameters(engine::tw::Tween& tween, bool with_delay = true);
  void LinkToFinger(engine::tw::Tween& tween) const;
  // A do-nothing 0-to-1 tween over `seconds` with the standard parameters.
  engine::tw::Tween Carrier(float seconds);
  void MoveFingerTo(const engine::Vector3& position) const;
  void SetFingerAnimation(std::string_view clip1, std::string_view clip2, bool loop) const;
  void PauseFingerSkeleton() const;
  // An update callback that keeps the finger on `parent` (skipped once it is gone).
  void FollowParent(const engine::Ref<engine::Transform>& parent);
  // A path of the finger through `positions`, from the first (where the finger is put).
  engine::tw::Tween FingerPath(const std::vector<engine::Vector3>& positions, engine::tw::PathType type,
                               engine::tw::PathMode mode) const;
  // Makes the finger a child of `parent`, keeping its world position.
  void ParentFingerTo(const engine::Ref<engine::Transform>& parent) const;
};

// The builders of every primitive, returning the primitive as its own type.
template <class Derived>
class TutorialPrimitive : public TutorialPrimitiveBase {
 public:
  Derived& OnStart(TutorialCallback callback) { return Append(onStartCallbacks, std::move(callback)); }
  Derived& OnComplete(TutorialCallback callback) { return Append(onCompleteCallbacks, std::move(callback)); }
  Derived& OnPause(TutorialCallback callback) { return Append(onPauseCallbacks, std::move(callback)); }
  Derived& OnStepComplete(TutorialCallback callback) {
    return Append(onStepCompleteCallbacks, std::move(callback));
  }
  Derived& OnUpdate(TutorialCallback callback) { return Append(onUpdateCallbacks, std::move(callback)); }
  Derived& OnWayPointChange(TutorialCallback callback) {
    return Append(onWaypointChangeCallbacks, std::move(callback));
  }
  Derived& SetDelay(float value) {
    delay = value;
    return Self();
  }
  Derived& SetLoops(int cycles) {
    loops = cycles;
    loopType = engine::tw::LoopType::Restart;
    return Self();
  }
  Derived& SetSpeedBase() {
    speedBased = true;
    return Self();
  }
  Derived& SetEase(engine::tw::Ease value) {
    TutorialPrimitiveBase::SetEase(value);
    return Self();
  }
  Derived& SetUpdate(bool unscaled) {
    unscaledTime = unscaled;
    return Self();
  }

 protected:
  Derived& Self() { return static_cast<Derived&>(*this); }
  Derived& Append(TutorialCallbacks& list, TutorialCallback callback) {
    list.push_back(std::move(callback));
    return Self();
  }
  // For the primitives whose loops take a type.
  Derived& SetLoopsOfType(int cycles, engine::tw::LoopType type) {
    loops = cycles;
    loopType = type;
    return Self();
  }
};

}  // namespace KWO_Tutorials
