/*
 * Steps angles, smooths values with a spring and rounds to integers or powers of two. Nothing is
 * stored here: smooth_damp() keeps its speed in the caller's velocity, to be passed back on the
 * next call.
 */
#include "engine/math/mathf.hpp"

#include <bit>
#include <cstdint>

namespace engine::mathf {

float move_towards_angle(float current, float target, float max_delta) {
  const float delta = delta_angle(current, target);
  // Within reach the target itself is returned. Otherwise the result is not wrapped, so 350 toward
  // 10 by 15 gives 365.
  if (-max_delta < delta && delta < max_delta) return target;
  return move_towards(current, current + delta, max_delta);
}

float smooth_damp(float current, float target, float& velocity, float smooth_time, float max_speed, float dt) {
  // The floor keeps omega finite when smooth_time is zero or negative.
  smooth_time = std::fmax(0.0001f, smooth_time);
  const float omega = 2.0f / smooth_time;
  const float x = omega * dt;
  // Padé-style approximation of exp(-x), accurate for the small x of a frame.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float max_change = max_speed * smooth_time;
  const float change = clamp(current - target, -max_change, max_change);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  const float output = goal + (change + temp) * decay;
  // Output beyond the target, seen from current, snaps to it and drops the speed.
  if ((target - current > 0.0f) == (output > target)) {
    velocity = 0.0f;
    return target;
  }
  return output;
}

int round_to_int(float value) {
  const double v = value;
  // Rounding down keeps fraction non-negative below zero too: -2.5 splits into -3 and 0.5, and as
  // -3 is odd the result is -2.
  const double below = std::floor(v);
  const double fraction = v - below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) return static_cast<int>(below + 1.0);
  return static_cast<int>(below);
}

int closest_power_of_two(int value) {
  if (value < 2) return 1;
  const auto v = static_cast<std::uint32_t>(value);
  const std::uint32_t lower = std::bit_floor(v);
  if (lower == v) return value;
  const std::uint64_t upper = std::uint64_t{lower} << 1;
  // From 2^30 up the next power does not fit an int, so the lower one is returned.
  if (upper > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(lower);
  return upper - v < v - lower ? static_cast<int>(upper) : static_cast<int>(lower);
}

}  // namespace engine::mathf
