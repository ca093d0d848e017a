/*
 * Declares the tutorial step that drags a finger along a list of points. Whatever form the input
 * takes, the step keeps plain positions and one tween, which Kill, Complete and CreateTweens
 * replace or end.
 */
#pragma once

#include <vector>

#include "game/shell/tutorials/tutorial_primitive_base.hpp"
#include "tween/path_shape.hpp"

namespace KWO_Tutorials {

// The pressed finger moves along the positions over `duration`.
class Drag : public TutorialPrimitive<Drag> {
 public:
  using PathType = engine::tw::PathType;
  using PathMode = engine::tw::PathMode;

  Drag(std::vector<engine::Vector3> positions, float duration, PathType pathType = PathType::Linear,
       PathMode pathMode = PathMode::Full3D);
  // Takes the transforms' positions at construction and keeps no link to them.
  Drag(const std::vector<engine::Ref<engine::Transform>>& positions, float duration,
       PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D);
  Drag(const engine::Vector3& startPosition, const engine::Vector3& endPosition, float duration,
       PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D);
  Drag(const engine::Ref<engine::Transform>& startTransform,
       const engine::Ref<engine::Transform>& endTransform, float duration,
       PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D);

  std::vector<engine::Vector3> positions;
  PathType pathType;
  PathMode pathMode;
  engine::tw::Tween tween;
  engine::Ref<engine::Transform> parent;

  // Restart begins each cycle at the first point again; Yoyo runs every second cycle backwards.
  Drag& SetLoops(int cycles, engine::tw::LoopType type = engine::tw::LoopType::Restart) {
    return SetLoopsOfType(cycles, type);
  }
  // The finger becomes the parent's child at once.
  Drag& SetParent(engine::Ref<engine::Transform> value);

  void Kill() override;
  // Stops the finger's skeleton only; the tween is not touched.
  void Pause() override;
  // Also forgets the tween.
  void Complete() override;
  void DefineAnimation() override;
  // May be called again: the earlier tween is killed before a new one is built.
  void CreateTweens() override;
};

}  // namespace KWO_Tutorials
