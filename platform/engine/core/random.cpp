#include "engine/core/random.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;  // stream constant, odd
constexpr float kUnitBits = 16777216.0F;                       // 2^24

}  // namespace

void Random::seed(std::uint64_t seed) {
  state_ = 0;
  next_u32();
  state_ += seed;
  next_u32();
}

std::uint32_t Random::next_u32() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rotation = static_cast<std::uint32_t>(old >> 59U);
  return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
}

float Random::closed_unit_from_bits(std::uint32_t bits) {
  return static_cast<float>(bits >> 8U) / (kUnitBits - 1.0F);
}

float Random::half_open_unit_from_bits(std::uint32_t bits) {
  return static_cast<float>(bits >> 8U) / kUnitBits;
}

float Random::range(float a, float b) {
  // a(1 - t) + bt gives exactly a at t = 0 and exactly b at t = 1; the explicit
  // fused step keeps the rounding the same whether or not the target fuses, and
  // the clamp keeps a rounding step from leaving the interval.
  const float t = value();
  const float mixed = std::fma(b, t, a * (1.0F - t));
  return std::clamp(mixed, std::min(a, b), std::max(a, b));
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(static_cast<std::int64_t>(a) + below(span));
}

std::uint32_t Random::below(std::uint32_t bound) {
  // Multiply-shift with rejection of the few low products that would bias it.
  const std::uint32_t threshold = (0U - bound) % bound;
  while (true) {
    const std::uint64_t product = static_cast<std::uint64_t>(next_u32()) * bound;
    if (static_cast<std::uint32_t>(product) >= threshold) return static_cast<std::uint32_t>(product >> 32U);
  }
}

std::array<float, 2> Random::inside_unit_circle() {
  while (true) {
    const float x = range(-1.0F, 1.0F);
    const float y = range(-1.0F, 1.0F);
    if (std::fma(x, x, y * y) <= 1.0F) return {x, y};
  }
}

}  // namespace engine
