#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Box2D's limit on the vertices of one convex piece.
inline constexpr std::size_t kMaxPolygonVertices = 8;
// Every layer.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

}  // namespace engine
