/*
 * Vector3 helpers for tests: printing, a finiteness check, and a tolerant comparison whose failure
 * message shows both vectors.
 */
#pragma once

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <cmath>

#include "engine/math/vector3.hpp"

namespace engine::testing {

inline std::string text(const Vector3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

inline bool is_finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Component-wise closeness with a readable failure message.
inline ::testing::AssertionResult near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  // The tolerance applies to each axis, not to the distance, and a difference equal to it passes.
  // A NaN component fails, since comparisons with NaN are false.
  const bool close = std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
                     std::fabs(actual.z - expected.z) <= tolerance;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << text(actual) << " is not " << text(expected);
}

}  // namespace engine::testing
