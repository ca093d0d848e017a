#pragma once


#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class SceneObject;
}

// The sponge cake's decoration: one tap on the icing-sugar shaker dusts the
// cake, and 7 s later the cake goes to the eating scene.
class BiscuitDecoration : public engine::Script {
 public:
  static constexpr float kFingerDelay = 5;
  static constexpr float kToEating = 7;

  engine::Ref<engine::SceneObject> pudra;
  bool x = false;

  void start() override;
  void on_enable() override;
  void on_disable() override;

  void OnTouchStarted(const engine::gestures::TouchStart& touch);

 private:
  classic::TouchStarts touches_;
};
