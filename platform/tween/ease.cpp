#include "tween/ease.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine::tw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float out_bounce(float t) {
  constexpr float kN = 7.5625f;
  constexpr float kD = 2.75f;
  if (t < 1.0f / kD) return kN * t * t;
  if (t < 2.0f / kD) {
    t -= 1.5f / kD;
    return kN * t * t + 0.75f;
  }
  if (t < 2.5f / kD) {
    t -= 2.25f / kD;
    return kN * t * t + 0.9375f;
  }
  t -= 2.625f / kD;
  return kN * t * t + 0.984375f;
}

// +0 at the start, where the formula gives -0.
float in_back(float t, float s) { return t <= 0.0f ? 0.0f : t * t * ((s + 1.0f) * t - s); }

float in_elastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
}

// The in-out elastic swings with a period of 0.45 (1.5 times the in curve's
// 0.3) over the whole run, so it is not built from two in halves.
float in_out_elastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  constexpr float kFrequency = 2.0f * kPi / 4.5f;
  const float swing = std::sin((20.0f * t - 11.125f) * kFrequency) / 2.0f;
  if (t < 0.5f) return -std::pow(2.0f, 20.0f * t - 10.0f) * swing;
  return std::pow(2.0f, -20.0f * t + 10.0f) * swing + 1.0f;
}

float in_expo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }

float in_circ(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

// The In curve of a family; Out and InOut are derived from it.
template <Ease Family>
float in_curve(float t, float overshoot) {
  if constexpr (Family == Ease::InSine) return 1.0f - std::cos(t * kPi / 2.0f);
  if constexpr (Family == Ease::InQuad) return t * t;
  if constexpr (Family == Ease::InCubic) return t * t * t;
  if constexpr (Family == Ease::InQuart) return t * t * t * t;
  if constexpr (Family == Ease::InQuint) return t * t * t * t * t;
  if constexpr (Family == Ease::InExpo) return in_expo(t);
  if constexpr (Family == Ease::InCirc) return in_circ(t);
  if constexpr (Family == Ease::InBack) return in_back(t, overshoot);
  if constexpr (Family == Ease::InElastic) return in_elastic(t);
  if constexpr (Family == Ease::InBounce) return 1.0f - out_bounce(1.0f - t);
}

template <Ease Family>
float out_of(float t, float overshoot) {
  return 1.0f - in_curve<Family>(1.0f - t, overshoot);
}

template <Ease Family>
float in_out_of(float t, float overshoot) {
  if constexpr (Family == Ease::InElastic) return in_out_elastic(t);
  // Back's in-out shape uses the customary wider overshoot on each half.
  if constexpr (Family == Ease::InBack) overshoot *= 1.525f;
  if (t < 0.5f) return in_curve<Family>(2.0f * t, overshoot) / 2.0f;
  return 0.5f + out_of<Family>(2.0f * t - 1.0f, overshoot) / 2.0f;
}

// One function per ease, its family and shape fixed at compile time.
template <Ease E>
float eased(float t, float overshoot) {
  if constexpr (E == Ease::Linear) {
    return t;
  } else {
    // Families are laid out In, Out, InOut after Linear.
    constexpr int kIndex = static_cast<int>(E) - 1;
    constexpr auto kFamily = static_cast<Ease>(kIndex / 3 * 3 + 1);
    if constexpr (kIndex % 3 == 0) return in_curve<kFamily>(t, overshoot);
    if constexpr (kIndex % 3 == 1) return out_of<kFamily>(t, overshoot);
    if constexpr (kIndex % 3 == 2) return in_out_of<kFamily>(t, overshoot);
  }
}

template <std::size_t... I>
constexpr std::array<detail::EaseFunction, sizeof...(I)> ease_table(std::index_sequence<I...>) {
  return {&eased<static_cast<Ease>(I)>...};
}

}  // namespace

// Looked up by ease: one indirect call per evaluation instead of a switch
// on the family and another on the shape.
constinit const std::array<detail::EaseFunction, detail::kEaseCount> detail::kEaseFunctions =
    ease_table(std::make_index_sequence<detail::kEaseCount>());

std::optional<Ease> ease_from_name(std::string_view name) { return enum_parse<Ease>(name); }

}  // namespace engine::tw
