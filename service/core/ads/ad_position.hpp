#pragma once

#include "sdk/ads/ad_types.hpp"

namespace KWO {

// Where the small banner sits: 0 to 2 the top row, 3 to 5 the bottom row;
// `Undefined` leaves the choice to the scene's banner rule. The service speaks
// the ads SDK's own positions, so a request passes through unchanged.
using AdPosition = engine::sdk::ads::AdPosition;

}  // namespace KWO
