#pragma once

#include <cstdlib>
#include <vector>

#include "service/core/utils/utils.hpp"

namespace KWO {

// A list that hands out its elements in a shuffled cycle: it reshuffles when
// its count changed by 2 or more since the last shuffle (or after
// ForceShuffle); after a shuffle position 0 comes last.
template <class T>
class RandomList : public std::vector<T> {
 public:
  RandomList() = default;
  explicit RandomList(std::size_t capacity) { this->reserve(capacity); }
  explicit RandomList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

  T Get() {
    if (this->empty()) return T{};
    const int count = static_cast<int>(this->size());
    if (std::abs(last_shuffled - count) >= 2) {
      Utils::ShuffleThis(static_cast<std::vector<T>&>(*this));
      last_shuffled = count;
      index = 0;
    }
    index = (index + 1) % count;
    return (*this)[static_cast<std::size_t>(index)];
  }
  void ForceShuffle() { last_shuffled = -3; }

  int last_shuffled = -3;
  int index = 0;
};

}  // namespace KWO
