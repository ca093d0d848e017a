#pragma once

#include <cmath>
#include <limits>

// Scalar helpers shared by the math types and by game code. Angles are in
// degrees unless a name says otherwise.
namespace engine::mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The smallest positive float: "x > kEpsilon" reads "x is positive".
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr int clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

constexpr float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float lerp(float a, float b, float t) { return lerp_unclamped(a, b, clamp01(t)); }
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float inverse_lerp(float a, float b, float value) { return a == b ? 0.0f : clamp01((value - a) / (b - a)); }

// 1 for zero and positive values, -1 for negative ones.
constexpr float sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Steps current toward target by at most max_delta, never overshooting.
constexpr float move_towards(float current, float target, float max_delta) {
  const float delta = target - current;
  return (delta <= max_delta && -delta <= max_delta) ? target : current + sign(delta) * max_delta;
}

// Wraps t into [0, length).
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Bounces t back and forth between 0 and length.
inline float ping_pong(float t, float length) { return length - std::fabs(repeat(t, length * 2.0f) - length); }

// Shortest signed difference from current to target, in (-180, 180].
inline float delta_angle(float current, float target) {
  const float delta = repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}
inline float lerp_angle(float a, float b, float t) { return a + delta_angle(a, b) * clamp01(t); }
float move_towards_angle(float current, float target, float max_delta);

// Hermite ease between from and to for t in [0, 1] (clamped).
constexpr float smooth_step(float from, float to, float t) {
  t = clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return lerp_unclamped(from, to, t);
}

// Critically damped spring toward target reaching it in about smooth_time
// seconds; velocity carries the state between calls; the speed is capped at
// max_speed. Never overshoots the target.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float max_speed, float dt);

// Equal within a relative tolerance of 1e-6 (a tiny absolute one near zero).
inline bool approximately(float a, float b) {
  return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int round_to_int(float value);
inline int floor_to_int(float value) { return static_cast<int>(std::floor(value)); }
inline int ceil_to_int(float value) { return static_cast<int>(std::ceil(value)); }

constexpr bool is_power_of_two(int value) { return value > 0 && (value & (value - 1)) == 0; }
// The nearest power of two (the lower one on a tie); 1 for values below 2.
int closest_power_of_two(int value);

}  // namespace engine::mathf
