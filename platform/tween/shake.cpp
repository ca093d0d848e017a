/*
 * Turns a fraction of a shake into an offset along straight random legs. offset_at draws the legs
 * in order, asking leg_end for each end point, and interpolates within the current one; reset()
 * must precede a replay.
 */
#include "tween/shake.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tw {
namespace {

Vector3 random_unit(Random& random) {
  const float z = random.range(-1.0f, 1.0f);
  const float angle = random.angle_degrees() * std::numbers::pi_v<float> / 180.0f;
  // The max keeps rounding from handing sqrt a negative number.
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// A unit vector at most `spread` degrees away from `around`.
Vector3 stray(Vector3 around, float spread, Random& random) {
  Vector3 side = random_unit(random);
  // Removing the part along `around`, which must be a unit vector, leaves a perpendicular to tilt
  // towards. If almost nothing is left there is no direction to normalize.
  side = side - around * Vector3::dot(side, around);
  if (side.sqr_magnitude() < 1e-8f) return around;
  side = side.normalized();
  const float angle = random.range(-spread, spread) * std::numbers::pi_v<float> / 180.0f;
  return around * std::cos(angle) + side * std::sin(angle);
}

}  // namespace

Vector3 Shake::leg_end(int leg, const ShakeOptions& options, Random& random) {
  const int legs = std::max(1, options.vibrato);
  if (leg >= legs - 1) return {};
  direction_ = leg == 0 ? random_unit(random) : stray(direction_ * -1.0f, options.randomness, random);
  // With 10 legs, leg 0 reaches 0.9 of the strength and leg 8 reaches 0.1.
  const float amplitude =
      options.fade_out ? 1.0f - static_cast<float>(leg + 1) / static_cast<float>(legs) : 1.0f;
  return Vector3::scale(direction_, options.strength) * amplitude;
}

Vector3 Shake::offset_at(float t, const ShakeOptions& options, Random& random) {
  const int legs = std::max(1, options.vibrato);
  const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(legs);
  // At t = 1 with 10 legs, scaled is 10 and the leg is capped at 9, so the fraction is 1 and the
  // result is the leg's end.
  const int leg = std::min(legs - 1, static_cast<int>(scaled));
  // Legs skipped by a long frame are still drawn, because each one starts at the last end and
  // turns from the last direction.
  while (leg_ < leg) {
    ++leg_;
    from_ = leg_ == 0 ? Vector3{} : to_;
    to_ = leg_end(leg_, options, random);
  }
  return from_ + (to_ - from_) * (scaled - static_cast<float>(leg));
}

}  // namespace engine::tw
