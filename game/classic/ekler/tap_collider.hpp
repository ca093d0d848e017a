#pragma once

#include "engine/core/component.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

// Turns taps on the eclair scene's water (objects on the layer "Water") into
// whisking: the dough at its whisking step, the eggs at theirs; ignored while
// the spoon is already whisking.
class TapCollider : public engine::Component {
 public:
  static constexpr const char* kWaterLayer = "Water";

  int _layerWater = -1;

  void awake() override;
  void on_enable() override;
  void on_disable() override;

  void OnTouchStarted(const engine::gestures::TouchStart& touch);

 private:
  classic::TouchStarts touches_;
};
