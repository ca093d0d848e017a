#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/app/screen.hpp"
#include "engine/log/log_capture.hpp"
#include "support/child/scripted_child.hpp"

namespace {

using test_support::ScriptedChild;

class RandomInput : public ::testing::TestWithParam<const char*> {};

// A child who taps, drags, double taps and presses escape at random leaves
// no error behind, whatever the scene of the chain.
TEST_P(RandomInput, TheSceneSurvivesRandomInput) {
  ScriptedChild child({.seed = 11, .start_scene = GetParam()});
  ASSERT_TRUE(child.wait_for_scene(GetParam()));
  const auto& screen = child.engine().facts().screen();
  std::mt19937 random(42);
  std::uniform_real_distribution<float> x(0, static_cast<float>(screen.width()));
  std::uniform_real_distribution<float> y(0, static_cast<float>(screen.height()));
  std::uniform_int_distribution<int> action(0, 9);
  // Only the scene's own input counts: a scene the child's input left (the
  // eating scene without a dish leaves at once) is not played on.
  for (int round = 0; round < 120 && child.active_scene() == GetParam(); ++round) {
    const engine::Vector2 at{x(random), y(random)};
    switch (action(random)) {
      case 0:
        child.key(engine::KeyCode::Escape);
        break;
      case 1:
      case 2:
        child.swipe(at, {x(random), y(random)}, 12);
        break;
      case 3:
        child.tap(at);
        child.step();
        child.tap(at);
        break;
      default:
        child.tap(at);
        break;
    }
    child.step(6);
  }
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
}

INSTANTIATE_TEST_SUITE_P(Pancakes, RandomInput,
                         ::testing::Values("Blin", "Blin_Bake", "Blin_Decor", "Eating", "BlinPlating",
                                           "LineParticleDemo"));
INSTANTIATE_TEST_SUITE_P(Eggs, RandomInput, ::testing::Values("Egg", "Egg_Decor"));
INSTANTIATE_TEST_SUITE_P(SpongeCake, RandomInput, ::testing::Values("Biscuit", "BiscuitOven", "BiscuitDecoration"));
INSTANTIATE_TEST_SUITE_P(Smoothie, RandomInput, ::testing::Values("IceCream"));
INSTANTIATE_TEST_SUITE_P(Cupcakes, RandomInput, ::testing::Values("Keks", "Keks_Bake", "Keks_Decor", "Tort_Bake"));

}  // namespace
