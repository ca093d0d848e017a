#pragma once

#include <string>

#include "game/shell/tutorials/finger_utils.hpp"
#include "game/shell/tutorials/tutorial_primitive_base.hpp"

namespace KWO_Tutorials {

// A primitive whose tween only times the step: the finger stands at the
// step's position and its looping animation plays by itself.
template <class Derived>
class CarrierPrimitive : public TutorialPrimitive<Derived> {
 public:
  using Base = TutorialPrimitive<Derived>;

  engine::tw::Tween tween;
  engine::Vector3 position;
  engine::Ref<engine::Transform> parent;

  void Kill() override { FingerUtils::KillAndClear(tween); }
  // The skeleton stops; the carrier keeps counting.
  void Pause() override { this->PauseFingerSkeleton(); }
  void Complete() override {
    Kill();
    TutorialPrimitiveBase::StartCallbacks(this->onCompleteCallbacks);
  }
  void DefineAnimation() override { this->SetFingerAnimation(AnimationName(), {}, true); }
  void CreateTweens() override {
    Kill();
    this->MoveFingerTo(position);
    tween = this->Carrier(Length());
  }

  // The finger follows the parent on every update.
  Derived& SetParent(engine::Ref<engine::Transform> value) {
    parent = std::move(value);
    this->FollowParent(parent);
    return this->Self();
  }

 protected:
  explicit CarrierPrimitive(const engine::Vector3& at) : position(at) {}
  explicit CarrierPrimitive(const engine::Ref<engine::Transform>& at) : position(at->position()) {}

  virtual std::string AnimationName() const = 0;
  virtual float Length() const = 0;
};

}  // namespace KWO_Tutorials
