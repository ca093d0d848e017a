#pragma once

#include "engine/text/enum_table.hpp"

namespace KWO {

// Where the small banner sits: 0 to 2 the top row, 3 to 5 the bottom row;
// `Undefined` leaves the choice to the scene's banner rule.
enum class AdPosition {
  TopCenter = 0,
  TopLeft = 1,
  TopRight = 2,
  BottomCenter = 3,
  BottomLeft = 4,
  BottomRight = 5,
  MiddleCenter = 6,
  MiddleLeft = 7,
  MiddleRight = 8,
  Undefined = 9,
};

ENGINE_ENUM_TABLE(AdPosition, {AdPosition::TopCenter, "TopCenter"}, {AdPosition::TopLeft, "TopLeft"},
                  {AdPosition::TopRight, "TopRight"}, {AdPosition::BottomCenter, "BottomCenter"},
                  {AdPosition::BottomLeft, "BottomLeft"}, {AdPosition::BottomRight, "BottomRight"},
                  {AdPosition::MiddleCenter, "MiddleCenter"}, {AdPosition::MiddleLeft, "MiddleLeft"},
                  {AdPosition::MiddleRight, "MiddleRight"}, {AdPosition::Undefined, "Undefined"})

}  // namespace KWO
