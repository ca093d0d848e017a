#pragma once

#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/delegate.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/shell/tutorials/finger_finder.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// An ordered chain of hint spots: each spot's finger shows after a delay of
// scaled time; with isAutoNext a touch on the current spot moves the chain on.
class ListFingerObjects : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<ListFingerObjects> inst;
  };

  // The seconds meaning "_secondsToActivateHelpFinger".
  static constexpr float kConfiguredSeconds = -1;
  static constexpr float kFirstWait = 1;

  // The chain created last.
  static engine::Ref<ListFingerObjects> inst();

  bool isAutoNext = false;
  float _secondsToActivateHelpFinger = 0;
  std::vector<engine::Ref<FingerFinder>> _listObjects;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::SceneObject> _lastClickedGO;
  int _currIndex = 0;

  // Activates entry 0 after the wait (the current index is kept).
  void StartObject(float secToActivate = 0, bool isResetParams = false);
  void NextObject(float secToActivate = 0);
  void TurnOff();
  // Shows the finger of spot `index` after the wait (the routine behind the others).
  void Call(int index, float seconds, bool isResetParams = false);

  void awake() override;
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Coroutine Activation(int index, float seconds, bool isResetParams);
  float SecondsOf(float secToActivate) const;
  bool InRange(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _listObjects.size();
  }
  void OnTouchStarted(const engine::gestures::TouchStart& touch);
  engine::Delegate<void(const engine::gestures::TouchStart&)> TouchHandler();
};

}  // namespace KWO
