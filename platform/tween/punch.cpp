/*
 * Computes a fading sine: vibrato 2, elasticity 0.5 and t = 0.75 give -1 * 0.25 * 0.5 = -0.125.
 */
#include "tween/punch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tw {

float punch_factor(float t, int vibrato, float elasticity) {
  const auto n = static_cast<float>(std::max(1, vibrato));
  const float value = std::sin(n * std::numbers::pi_v<float> * t) * (1.0f - t);
  return value < 0 ? value * elasticity : value;
}

}  // namespace engine::tw
