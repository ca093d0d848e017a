/*
 * Swaps the place that a sliding panel treats as visible for one of a list of points.
 */
#include "game/pizza/progress/multiple_visible_positions.hpp"

#include <string>

#include "engine/core/errors.hpp"

void MultipleVisiblePositions::SetTransformByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(_listPoints.size())) {
    // For index 7 the message reads "7 < 0 || 7 >= _listPoints.Count".
    const std::string number = std::to_string(index);
    throw engine::IndexOutOfRangeError(number + " < 0 || " + number + " >= _listPoints.Count");
  }
  _indicatorPanel->SetVisibleTransform(_listPoints[static_cast<std::size_t>(index)]);
}
