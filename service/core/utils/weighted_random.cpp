/*
 * Turns weights into running sums scaled to end at about 1, then finds where a random number falls
 * among them. RandomW does both steps on each call, while PrecalculatedRandomW reuses a table from
 * CalcLookups, which saves the summing when the weights stay the same.
 */
#include "service/core/utils/weighted_random.hpp"

#include <numeric>

#include "engine/core/engine.hpp"

namespace KWO {

std::vector<float> WeightedRandom::CalcLookups(std::span<const float> weights) {
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);
  const bool equal = total <= 0;
  std::vector<float> lookups;
  lookups.reserve(weights.size());
  float sum = 0;
  for (const float weight : weights) {
    sum += equal ? 1.0F : weight;
    lookups.push_back(sum / (equal ? static_cast<float>(weights.size()) : total));
  }
  return lookups;
}

int WeightedRandom::BinarySearch(float needle, std::span<const float> lookups) {
  const int count = static_cast<int>(lookups.size());
  if (count < 2) return 0;
  int lo = 0;
  int hi = count - 1;
  int mid = 0;
  while (lo < hi) {
    mid = (lo + hi) / 2;
    const float value = lookups[static_cast<std::size_t>(mid)];
    if (value < needle) {
      lo = mid + 1;
    } else if (needle < value) {
      hi = mid - 1;
    } else {
      return mid;
    }
  }
  const int found = lo == hi ? lo + (needle > lookups[static_cast<std::size_t>(lo)] ? 1 : 0) : mid;
  // Rounding can leave the last sum slightly below 1, so a needle above it is held to the last
  // index.
  return std::min(found, count - 1);
}

int WeightedRandom::PrecalculatedRandomW(std::span<const float> lookups) {
  if (lookups.empty()) return -1;
  return BinarySearch(engine::Engine::current().random().value(), lookups);
}

int WeightedRandom::RandomW(std::span<const float> weights) {
  const std::vector<float> lookups = CalcLookups(weights);
  return PrecalculatedRandomW(lookups);
}

}  // namespace KWO
