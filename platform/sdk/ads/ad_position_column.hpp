#pragma once

#include "sdk/ads/ad_types.hpp"

namespace engine::sdk::ads {

// The screen column of a banner position: 0 left, 1 centre, 2 right, in
// every row; Undefined counts as centre.
int column_of(AdPosition position);

}  // namespace engine::sdk::ads
