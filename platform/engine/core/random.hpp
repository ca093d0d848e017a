#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace engine {

// Seedable pseudo-random generator: PCG32 (XSH-RR output, 64-bit state, one
// fixed stream) with its own conversions, so one seed gives the same sequence
// on every machine and standard library. The engine owns the shared instance;
// effects that must not shift the shared sequence construct their own.
class Random {
 public:
  static constexpr std::uint64_t kDefaultSeed = 0;

  Random() : Random(kDefaultSeed) {}
  explicit Random(std::uint64_t seed) { this->seed(seed); }

  void seed(std::uint64_t seed);

  // The whole generator state; restore() continues the sequence from it.
  std::uint64_t state() const { return state_; }
  void restore(std::uint64_t state) { state_ = state; }

  // Next raw 32-bit output.
  std::uint32_t next_u32();

  // Uniform in [0, 1]; both ends are reachable.
  float value() { return closed_unit_from_bits(next_u32()); }
  // Uniform in [a, b]; both ends are reachable (also with a > b).
  float range(float a, float b);
  // Uniform in [a, b); gives a when b <= a.
  int range(int a, int b);
  // Uniform over the closed unit disc, as (x, y).
  std::array<float, 2> inside_unit_circle();
  // Uniform in [0, 360).
  float angle_degrees() { return half_open_unit_from_bits(next_u32()) * 360.0F; }

  // Fisher-Yates from the end: for i = n-1 down to 1, swap i with an index in [0, i].
  template <class T>
  void shuffle(std::span<T> items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      using std::swap;
      swap(items[i - 1], items[below(static_cast<std::uint32_t>(i))]);
    }
  }

  // Conversions of one output to a float: the top 24 bits k give k / (2^24 - 1)
  // for the closed unit interval and k / 2^24 for the half-open one. Both are
  // exact in float, so 0 and 1 are hit by k = 0 and k = 2^24 - 1.
  static float closed_unit_from_bits(std::uint32_t bits);
  static float half_open_unit_from_bits(std::uint32_t bits);

 private:
  // Uniform in [0, bound) for bound >= 1, without modulo bias.
  std::uint32_t below(std::uint32_t bound);

  std::uint64_t state_ = 0;
};

}  // namespace engine
