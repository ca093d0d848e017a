#pragma once

#include <cstdint>

namespace engine::render {

// Where a renderer falls in a camera's drawing order: sorting layer index,
// then sorting order, then distance of its bounds centre along the view
// (farther first), then creation order (earlier first).
struct SortKey {
  int layer = 0;
  std::int32_t order = 0;
  float distance = 0;
  std::uint64_t creation = 0;
};

// True when `a` draws before (under) `b`.
inline bool draws_before(const SortKey& a, const SortKey& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.creation < b.creation;
}

}  // namespace engine::render
