#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

// Whether the polygon (either winding) is convex with some area.
bool is_convex(const std::vector<Vector2>& polygon);

// The two halves of a convex polygon split along the line of segment a-b,
// when the segment crosses the outline twice: both ends outside it and the
// segment through its inside. Nothing otherwise (an end inside or on the
// outline, a miss, a touch along an edge or at a corner). The halves keep the
// polygon's winding; the first lies left of a -> b.
std::optional<std::array<std::vector<Vector2>, 2>> cut_convex(const std::vector<Vector2>& polygon, Vector2 a,
                                                               Vector2 b);

}  // namespace engine
