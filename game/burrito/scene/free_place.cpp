/*
 * Hands out place indexes at random without repeats, by collecting the unused ones and drawing
 * from that list.
 */
#include "game/burrito/scene/free_place.hpp"

#include <algorithm>
#include <string>

#include "engine/log/log.hpp"

namespace Cooking {

std::optional<int> TakeFreePlace(engine::Random& random, int count, std::vector<int>& taken, std::string_view what) {
  std::vector<int> free;
  for (int i = 0; i < count; ++i) {
    if (std::find(taken.begin(), taken.end(), i) == taken.end()) free.push_back(i);
  }
  if (free.empty()) {
    engine::log_warning(std::string(what) + " has no free place left");
    if (count == 0) return std::nullopt;
    // With count 3 and 0, 1 and 2 taken, this gives 2 again and leaves the taken list unchanged.
    return count - 1;
  }
  const int chosen = free[static_cast<std::size_t>(random.range(0, static_cast<int>(free.size())))];
  taken.push_back(chosen);
  return chosen;
}

}  // namespace Cooking
