#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

enum class KnifeState { Idle, ReadyToSlice, Sliced };

// The slicing knife of the dessert scenes: it glides between its rest pose,
// the pose over the butter and the pose through the butter. It keeps no state:
// each change only starts tweens.
class KnifeController : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<KnifeController> inst;
  };
  // The scene's knife (the one started last).
  static engine::Ref<KnifeController> inst();

  static constexpr float kGlide = 0.5F;
  static constexpr float kBackToReady = 0.5F;

  engine::Ref<engine::Transform> BasePosition;
  engine::Ref<engine::Transform> ReadyToSlicePosition;
  engine::Ref<engine::Transform> EndSlicePosition;

  void start() override;

  void ChangeState(KnifeState state);
  // Tweens the knife's world position and rotation (positive degrees) to the target's.
  void MoveToTransform(const engine::Ref<engine::Transform>& target, float time);
};
