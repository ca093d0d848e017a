#pragma once

#include <string>
#include <vector>

#include "engine/core/errors.hpp"

namespace Rolls {

// Throws the engine's index error (logged by the callback boundary, which
// ends that step) when `index` is outside [0, size).
inline void CheckIndex(std::size_t size, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= size) {
    throw engine::IndexOutOfRangeError("Index " + std::to_string(index) + " was outside the bounds of the array.");
  }
}

// An element chosen by a run-time value, checked.
template <class T>
T& At(std::vector<T>& items, int index) {
  CheckIndex(items.size(), index);
  return items[static_cast<std::size_t>(index)];
}

template <class T>
const T& At(const std::vector<T>& items, int index) {
  CheckIndex(items.size(), index);
  return items[static_cast<std::size_t>(index)];
}

}  // namespace Rolls
