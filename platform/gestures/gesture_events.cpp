/*
 * Converts a displacement into an angle, and that angle into one of eight swipe directions.
 */
#include "gestures/gesture_events.hpp"

#include <array>
#include <cmath>

#include "engine/math/mathf.hpp"

namespace engine::gestures {

float angle_of(Vector2 displacement) {
  if (displacement.x == 0.0f && displacement.y == 0.0f) return 0.0f;
  const float degrees = std::atan2(displacement.y, displacement.x) * mathf::kRad2Deg;
  // atan2 yields negative angles below the x axis: straight down is -90, returned as 270.
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}

SwipeDirection direction_of(Vector2 displacement, float minimum) {
  if (displacement.magnitude() < minimum) return SwipeDirection::Other;
  constexpr std::array<SwipeDirection, 8> kSectors{SwipeDirection::Right,    SwipeDirection::UpRight,
                                                   SwipeDirection::Up,       SwipeDirection::UpLeft,
                                                   SwipeDirection::Left,     SwipeDirection::DownLeft,
                                                   SwipeDirection::Down,     SwipeDirection::DownRight};
  // The half-sector shift centres the sectors on the axes: 350 degrees becomes 12.5, index 0
  // (Right), and 80 becomes 102.5, index 2 (Up).
  const float shifted = std::fmod(angle_of(displacement) + 22.5f, 360.0f);
  return kSectors[static_cast<std::size_t>(shifted / 45.0f) % kSectors.size()];
}

}  // namespace engine::gestures
