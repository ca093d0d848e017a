#pragma once

#include <string>
#include <vector>

#include "engine/core/errors.hpp"

namespace Rolls {

// An element chosen by a run-time value: out of range throws the engine's
// index error (logged by the callback boundary), which ends that step.
template <class T>
T& At(std::vector<T>& items, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
    throw engine::IndexOutOfRangeError("Index " + std::to_string(index) + " was outside the bounds of the array.");
  }
  return items[static_cast<std::size_t>(index)];
}

template <class T>
const T& At(const std::vector<T>& items, int index) {
  return At(const_cast<std::vector<T>&>(items), index);
}

}  // namespace Rolls
