#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "skeleton/skeleton_animation.hpp"

// The ketchup bottle of the egg table: moves to a spot, squeezes, goes back.
class KetchupBottleHandler : public engine::Script {
 public:
  enum class State { Idle, Move, Action };

  State _currentState = State::Idle;
  engine::Vector3 _startPosition;
  engine::Vector3 _startRotation;
  engine::Ref<engine::skeleton::SkeletonAnimation> _skeletonAnimation;
  float _lastMoveTime = 0;
  std::string _actionAnimationName = "moove";

  void awake() override;

  // Tweens to the pose over `time` (rotation in degrees, the fast way); gives the time.
  float Move(engine::Vector3 position, float time, engine::Vector3 rotation);
  // Stores the state; the squeeze and the way back give their times.
  float ChangeState(State state);

 private:
  float Action();
};
