/*
 * Maps a banner position to the column number that the banner layout multiplies by half the free
 * screen width.
 */
#include "sdk/ads/ad_position_column.hpp"

namespace engine::sdk::ads {

int column_of(AdPosition position) {
  switch (position) {
    case AdPosition::TopLeft:
    case AdPosition::BottomLeft:
    case AdPosition::MiddleLeft: return 0;
    case AdPosition::TopRight:
    case AdPosition::BottomRight:
    case AdPosition::MiddleRight: return 2;
    default: return 1;
  }
}

}  // namespace engine::sdk::ads
