#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/enum_table.hpp"

namespace engine::tw {

// Easing curves: each maps the played fraction t in [0, 1] to the fraction of
// the way to the end value (0 at t = 0, 1 at t = 1; Back and Elastic leave
// [0, 1] in between).
enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

ENGINE_ENUM_TABLE(Ease, {Ease::Linear, "Linear"}, {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"},
                  {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"},
                  {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
                  {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"},
                  {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"},
                  {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"},
                  {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"},
                  {Ease::InOutCirc, "InOutCirc"}, {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"},
                  {Ease::InOutBack, "InOutBack"}, {Ease::InElastic, "InElastic"},
                  {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
                  {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
                  {Ease::InOutBounce, "InOutBounce"})

// The overshoot of the Back eases unless a tween sets its own.
inline constexpr float kDefaultOvershoot = 1.70158f;

namespace detail {
// One function per ease, indexed by the ease's value.
using EaseFunction = float (*)(float t, float overshoot);
inline constexpr std::size_t kEaseCount = static_cast<std::size_t>(Ease::InOutBounce) + 1;
extern const std::array<EaseFunction, kEaseCount> kEaseFunctions;
}  // namespace detail

// Eased fraction for t in [0, 1]; `overshoot` shapes the Back eases only.
// Inline: a tween pass evaluates it once per tween.
inline float evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot) {
  const auto index = static_cast<std::size_t>(ease);
  return index < detail::kEaseCount ? detail::kEaseFunctions[index](t, overshoot) : t;
}

// Case-insensitive lookup of an ease by its name ("outcubic", "InOutBack").
std::optional<Ease> ease_from_name(std::string_view name);

}  // namespace engine::tw
