#pragma once

#include <vector>

#include "engine/core/script.hpp"
#include "game/pizza/progress/simple_indicator_panel.hpp"

// Lets a step choose the panel's visible place among several points.
class MultipleVisiblePositions : public engine::Script {
 public:
  engine::Ref<SimpleIndicatorPanel> _indicatorPanel;
  std::vector<engine::Ref<engine::Transform>> _listPoints;

  // Takes effect at the panel's next SetPanelVisible; an index outside the
  // points raises an out-of-range error.
  void SetTransformByIndex(int index);
};
