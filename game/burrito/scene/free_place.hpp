#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"

namespace Cooking {

// Draws one of the indexes [0, count) not yet in `taken`, uniformly, and
// records it. When every index is taken the last one is given again with a
// warning naming `what`; with no places at all there is none.
std::optional<int> TakeFreePlace(engine::Random& random, int count, std::vector<int>& taken, std::string_view what);

}  // namespace Cooking
