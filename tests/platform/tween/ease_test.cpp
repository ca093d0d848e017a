/*
 * Checks the easing curves by calling evaluate directly, with no tween running. One table pins
 * values inside the curves, two loops over enum_values cover the ends of each ease, and the last
 * test covers the lookup by name. The loops take their list from the enum, but a value in the
 * middle of a curve is checked only where the table has a row for it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tween/ease.hpp"

namespace engine::tw {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  // Passed in each row but varied only for OutBack. With u = t - 1 = -0.5, 1 + (s + 1)u³ + su²
  // gives 1 - 0.375 + 0.5 = 1.125 for s = 2, and 1 - 0.75 + 1.25 = 1.5 for s = 5.
  float overshoot;
  float expected;
};

TEST(Ease, ValuesAtChosenFractions) {
  // A symmetric InOut curve passes 0.5 at t = 0.5 whatever its shape, so those eases are also
  // sampled off centre: InOutQuad at 0.25 is 2 * 0.0625 = 0.125.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, kDefaultOvershoot, 0.3f},
      {Ease::InQuad, 0.5f, kDefaultOvershoot, 0.25f},
      {Ease::OutQuad, 0.5f, kDefaultOvershoot, 0.75f},
      {Ease::InOutQuad, 0.25f, kDefaultOvershoot, 0.125f},
      {Ease::InCubic, 0.5f, kDefaultOvershoot, 0.125f},
      {Ease::OutCubic, 0.5f, kDefaultOvershoot, 0.875f},
      {Ease::InOutCubic, 0.75f, kDefaultOvershoot, 0.9375f},
      {Ease::InQuart, 0.5f, kDefaultOvershoot, 0.0625f},
      {Ease::InQuint, 0.5f, kDefaultOvershoot, 0.03125f},
      {Ease::OutQuint, 0.5f, kDefaultOvershoot, 0.96875f},
      {Ease::InSine, 0.5f, kDefaultOvershoot, 0.29289322f},
      {Ease::OutSine, 0.5f, kDefaultOvershoot, 0.70710678f},
      {Ease::InOutSine, 0.25f, kDefaultOvershoot, 0.14644661f},
      {Ease::InExpo, 0.5f, kDefaultOvershoot, 0.03125f},
      {Ease::OutExpo, 0.5f, kDefaultOvershoot, 0.96875f},
      {Ease::InCirc, 0.6f, kDefaultOvershoot, 0.2f},
      {Ease::OutCirc, 0.4f, kDefaultOvershoot, 0.8f},
      {Ease::InBack, 0.5f, kDefaultOvershoot, -0.0876975f},
      {Ease::OutBack, 0.5f, 2.0f, 1.125f},
      {Ease::OutBack, 0.5f, 5.0f, 1.5f},
      {Ease::InOutBack, 0.25f, kDefaultOvershoot, -0.0996818f},
      {Ease::OutBounce, 0.5f, kDefaultOvershoot, 0.765625f},
      {Ease::OutBounce, 0.2f, kDefaultOvershoot, 0.3025f},
      {Ease::InBounce, 0.5f, kDefaultOvershoot, 0.234375f},
      {Ease::OutElastic, 0.1f, kDefaultOvershoot, 1.25f},
      {Ease::InOutElastic, 0.25f, kDefaultOvershoot, 0.0119694f},
      {Ease::InOutElastic, 0.4f, kDefaultOvershoot, -0.1174616f},
      {Ease::InOutElastic, 0.5f, kDefaultOvershoot, 0.5f},
      {Ease::InOutElastic, 0.549f, kDefaultOvershoot, 0.9490288f},
      {Ease::InOutElastic, 0.75f, kDefaultOvershoot, 0.9880306f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(evaluate(c.ease, c.t, c.overshoot), c.expected, 1e-5f)
        << enum_name(c.ease) << " at " << c.t << " overshoot " << c.overshoot;
  }
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (const Ease ease : enum_values<Ease>()) {
    EXPECT_NEAR(evaluate(ease, 0.0f), 0.0f, 1e-5f) << enum_name(ease);
    EXPECT_NEAR(evaluate(ease, 1.0f), 1.0f, 1e-5f) << enum_name(ease);
  }
}

// A -0 start would show as "-0" wherever a start value is printed.
TEST(Ease, EveryEaseStartsAtPositiveZero) {
  for (const Ease ease : enum_values<Ease>()) {
    // EXPECT_NEAR cannot catch this, since -0 and 0 compare equal; only the sign bit tells them
    // apart.
    EXPECT_FALSE(std::signbit(evaluate(ease, 0.0f))) << enum_name(ease);
  }
}

TEST(Ease, NamesParseIgnoringCase) {
  EXPECT_EQ(ease_from_name("outcubic"), Ease::OutCubic);
  EXPECT_EQ(ease_from_name("INOUTBACK"), Ease::InOutBack);
  EXPECT_EQ(ease_from_name("Linear"), Ease::Linear);
  // Only case is ignored: a trailing space is not trimmed, and it yields nullopt just as an
  // unknown name does.
  EXPECT_EQ(ease_from_name("OutBounce "), std::nullopt);
  EXPECT_EQ(ease_from_name("Wobble"), std::nullopt);
}

}  // namespace
}  // namespace engine::tw
