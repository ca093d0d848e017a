#pragma once

#include <span>
#include <vector>

namespace KWO {

// Weighted random choice over running sums of the weights.
struct WeightedRandom {
  // lookups[i] = (w0 + ... + wi) / total; a total of 0 or less counts every
  // weight as equal.
  static std::vector<float> CalcLookups(std::span<const float> weights);
  // The index of the first running sum not below the needle, at most count - 1.
  static int BinarySearch(float needle, std::span<const float> lookups);
  // -1 for an empty table.
  static int PrecalculatedRandomW(std::span<const float> lookups);
  static int RandomW(std::span<const float> weights);
};

}  // namespace KWO
