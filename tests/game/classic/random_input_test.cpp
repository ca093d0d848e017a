/*
 * Runs one test body over many scenes, with the scene name as the parameter. Each run starts a
 * child in that scene, waits for it to open, plays at random and then goes through the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log_capture.hpp"
#include "support/child/random_play.hpp"
#include "support/child/scripted_child.hpp"

namespace {

using test_support::ScriptedChild;

class RandomInput : public ::testing::TestWithParam<const char*> {};

// A child who taps, drags, double taps and presses escape at random leaves
// no error behind, whatever the scene of the chain.
TEST_P(RandomInput, TheSceneSurvivesRandomInput) {
  ScriptedChild child({.seed = 11, .start_scene = GetParam()});
  // Fatal, so a scene that never opens fails here and not through random play elsewhere.
  ASSERT_TRUE(child.wait_for_scene(GetParam()));
  test_support::PlayAtRandom(child, GetParam(), 42, 120);
  // The check is not fatal, so one run reports each record at Error or above with its message.
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
}

// The first argument prefixes the test names and must differ between the suites; the values are
// numbered from 0, so "Blin_Bake" runs as Pancakes/RandomInput.TheSceneSurvivesRandomInput/1.
INSTANTIATE_TEST_SUITE_P(Pancakes, RandomInput,
                         ::testing::Values("Blin", "Blin_Bake", "Blin_Decor", "Eating", "BlinPlating",
                                           "LineParticleDemo"));
INSTANTIATE_TEST_SUITE_P(Eggs, RandomInput, ::testing::Values("Egg", "Egg_Decor"));
INSTANTIATE_TEST_SUITE_P(Jam, RandomInput, ::testing::Values("NewJam", "NewJamStove", "NewJamInBank", "Logo", "menu"));
INSTANTIATE_TEST_SUITE_P(SpongeCake, RandomInput, ::testing::Values("Biscuit", "BiscuitOven", "BiscuitDecoration"));
INSTANTIATE_TEST_SUITE_P(Smoothie, RandomInput, ::testing::Values("IceCream"));
INSTANTIATE_TEST_SUITE_P(Eclair, RandomInput, ::testing::Values("Ekler"));
INSTANTIATE_TEST_SUITE_P(EclairDecoration, RandomInput, ::testing::Values("EklerDecoration"));
INSTANTIATE_TEST_SUITE_P(Cupcakes, RandomInput, ::testing::Values("Keks", "Keks_Bake", "Keks_Decor", "Tort_Bake"));
INSTANTIATE_TEST_SUITE_P(Cake, RandomInput, ::testing::Values("Tort", "Tort_Decor"));

}  // namespace
