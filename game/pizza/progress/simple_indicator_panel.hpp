#pragma once

#include "engine/core/transform.hpp"
#include "game/pizza/progress/i_indicator_controller.hpp"
#include "game/pizza/progress/indicator_panel.hpp"

// A bar in a panel that slides (and turns, the shortest way) between a
// visible and a hidden place in `movingSpeed` seconds; its particles play
// only once it has arrived at the visible place.
class SimpleIndicatorPanel : public IndicatorPanel {
 public:
  engine::Ref<engine::Transform> panelRect;
  float movingSpeed = 0.8F;
  engine::Ref<engine::Transform> visiblePosition;
  engine::Ref<engine::Transform> invisiblePosition;

  void SetPanelVisible(bool value) override;
  void SetVisibleTransform(engine::Ref<engine::Transform> point) { visiblePosition = std::move(point); }
  // The tool's four events drive the panel's operations of the same names.
  void ConnectInterface(IIndicatorController& controller);
  void DisconnectInterface(IIndicatorController& controller);

 private:
  template <class Arg>
  engine::Delegate<void(Arg)> Handler(void (IndicatorPanel::*method)(Arg));
};
