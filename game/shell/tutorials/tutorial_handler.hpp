#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "game/shell/tutorials/finger_animations.hpp"
#include "game/shell/tutorials/finger_tutorial.hpp"
#include "tween/tween.hpp"

namespace KWO {

// Shows one endless finger hint (tap, swipe or drag) after a delay of
// unscaled time, and removes it. A delayed request replaces a pending one;
// a new hint does not stop one already showing (callers stop it first). The
// pending start dies with this component's object.
class TutorialHandler : public engine::Script {
 public:
  using Transforms = std::vector<engine::Ref<engine::Transform>>;

  std::shared_ptr<KWO_Tutorials::FingerTutorial> _fingerTapTutorial;
  engine::tw::Tween _tweenTutorial;

  void ShowTapTutorial(const engine::Vector3& transform, float timeToShowTutorial);
  void ShowSwipeTutorial(const engine::Vector3& startPosition, const engine::Vector3& endPosition,
                         float timeToShowTutorial);
  void ShowSwipeTutorial(const engine::Vector3& transform, KWO_Tutorials::Directions directions,
                         float timeToShowTutorial);
  void ShowDragTutorial(const engine::Ref<engine::Transform>& startPosition,
                        const engine::Ref<engine::Transform>& endPosition, float duration,
                        float timeToShowTutorial);
  void ShowDragTutorial(const engine::Vector3& startPosition, const engine::Vector3& endPosition,
                        float duration, float timeToShowTutorial);
  void ShowDragTutorial(const Transforms& position, float duration, float timeToShowTutorial);

  void PlayTapTutorial(const engine::Vector3& transform);
  void PlaySwipeTutorial(const engine::Vector3& startPosition, const engine::Vector3& endPosition);
  void PlaySwipeTutorial(const engine::Vector3& transform, KWO_Tutorials::Directions directions);
  // The transforms' positions when the hint starts.
  void PlayDragTutorial(const engine::Ref<engine::Transform>& startPosition,
                        const engine::Ref<engine::Transform>& endPosition, float duration);
  void PlayDragTutorial(const engine::Vector3& startPosition, const engine::Vector3& endPosition,
                        float duration);
  void PlayDragTutorial(const Transforms& position, float duration);

  void StopTutorial();

 private:
  void Schedule(std::function<void()> start, float timeToShowTutorial);
  void PlayEndless(const std::shared_ptr<KWO_Tutorials::TutorialPrimitiveBase>& primitive);

  std::function<void()> pending_start_;
};

}  // namespace KWO
