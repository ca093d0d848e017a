#pragma once

#include <string>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "skeleton/skeleton_animation.hpp"

namespace KWO {

// One hint object that visits its targets in list order, showing itself for
// `_showTimeOnEach` at each and hiding for `_cooldownBetweenTargets` between
// them, on scaled time, until hidden. A second ShowFinger runs beside the
// first: callers hide first.
class HelpFingerController : public engine::Script {
 public:
  bool IsShow = false;
  engine::Ref<engine::SceneObject> _fingerHelper;
  std::string _animStateName;
  bool _isLoop = false;
  std::vector<engine::Ref<engine::Transform>> _listTargets;
  float _showTimeOnEach = 0;
  float _cooldownBetweenTargets = 0;
  engine::Ref<engine::skeleton::SkeletonAnimation> _state;

  void ShowFinger();
  // Keeps returning to target `index`, offset by `pos` (read at each visit).
  void ShowFinger(int index, engine::Vector3 pos = {});
  void HideFinger();
  void RemoveIndex(int index);
  void RemoveIndexByTransform(const engine::Ref<engine::Transform>& t);

  void awake() override;
  void start() override;

 private:
  static constexpr int kEveryTarget = -1;

  // Visits target `only` (every target in turn for kEveryTarget) until hidden.
  engine::Coroutine Visiting(int only, engine::Vector3 offset);
  void ShowAt(const engine::Vector3& position);
  void SetHelperActive(bool active);
};

}  // namespace KWO
