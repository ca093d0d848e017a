#pragma once

#include <vector>

#include "game/shell/tutorials/tutorial_primitive_base.hpp"
#include "tween/path_shape.hpp"

namespace KWO_Tutorials {

// Press, move along the points, release: one sequence per loop. The delay is
// not applied; Kill completes the sequence first, so a finite one runs its
// completion callbacks.
class DragNDrop : public TutorialPrimitive<DragNDrop> {
 public:
  using PathType = engine::tw::PathType;
  using PathMode = engine::tw::PathMode;

  DragNDrop(std::vector<engine::Vector3> points, float duration, PathType type = PathType::CatmullRom,
            PathMode mode = PathMode::Full3D);
  DragNDrop(const std::vector<engine::Ref<engine::Transform>>& transforms, float duration,
            PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D);
  DragNDrop(const engine::Ref<engine::Transform>& startPoint, const engine::Ref<engine::Transform>& endPoint,
            float duration, PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D);
  DragNDrop(const engine::Vector3& startPoint, const engine::Vector3& endPoint, float duration);

  std::vector<engine::Vector3> points;
  PathType pathType;
  PathMode pathMode;
  engine::tw::Sequence drag;

  DragNDrop& SetLoops(int cycles, engine::tw::LoopType type = engine::tw::LoopType::Restart) {
    return SetLoopsOfType(cycles, type);
  }
  DragNDrop& SetPathType(PathType type);
  DragNDrop& SetPathMode(PathMode mode);
  // Joins the step-complete callbacks.
  DragNDrop& OnWayPointChange(TutorialCallback callback) {
    return Append(onStepCompleteCallbacks, std::move(callback));
  }

  void Kill() override;
  void Pause() override;
  void Complete() override;
  void CreateTweens() override;

 private:
  void PressAtStart();
  engine::tw::Tween PressCarrier();
  engine::tw::Tween Move();
  engine::tw::Tween ReleaseCarrier();
};

}  // namespace KWO_Tutorials
