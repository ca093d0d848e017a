#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.hpp"
#include "game/classic/dough/level2.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/ovens/duhovka.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "dough_moves.hpp"
#include "support/child/scripted_child.hpp"

namespace {

using test_support::ScriptedChild;

constexpr int kLongWait = 1500;
constexpr const char* kChain =
    "scene: Keks\nscene: Keks_Bake\nscene: Keks_Decor\nscene: Eating\nscene: Map\n";

::testing::AssertionResult WaitForDoughStep(ScriptedChild& child, int step) {
  return child.wait_until("dough step " + std::to_string(step), [step] { return level2::Statics().deystvie == step; },
                          kLongWait);
}

// The dough: the milk pours itself, seven taps, one splash, the whisk, the sponge.
void PlayDough(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Keks"));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(child.tap("молоко"));
  int step = 2;
  for (const char* ingredient : {"яйцо", "яйцо (1)", "сода", "лимон", "muka", "какао", "сахар"}) {
    ASSERT_TRUE(WaitForDoughStep(child, step));
    ASSERT_TRUE(child.tap(ingredient));
    ++step;
  }
  ASSERT_TRUE(WaitForDoughStep(child, 9));
  auto* level = child.find("level2")->get_component<level2>();
  ASSERT_TRUE(child.wait_until("the whisk lead-in", [level] { return level->timanimat >= 3.1F; }));
  classic_testing::SplashWhiskAndWipe(child, level2::Statics().deystvie, kLongWait);
}

// The table: two decorations from the plate, then the exit button once the panel is in.
void PlayTable(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Keks_Decor", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(child.tap("посыпка"));
  child.step(40);
  ASSERT_TRUE(child.tap("посыпка"));
  child.step(9 * 60);
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Exit"));
}

void PlayCupcakes(ScriptedChild& child) {
  PlayDough(child);
  if (::testing::Test::HasFatalFailure()) return;
  classic_testing::PlayOven(child, "Keks_Bake", "протвень", duhovka::Statics().deystvie, 4, kLongWait);
  if (::testing::Test::HasFatalFailure()) return;
  PlayTable(child);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(child.wait_for_scene("Eating", kLongWait));
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
}

class CupcakeChain : public ::testing::TestWithParam<bool> {};

TEST_P(CupcakeChain, AChildPlaysCupcakesFromTheDoughToTheMap) {
  const bool muted = GetParam();
  ScriptedChild child({.seed = 7, .start_scene = "Keks"});
  if (muted) KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
  PlayCupcakes(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  const auto& eating = EatingController::Statics();
  EXPECT_TRUE(eating.IsEating);
  EXPECT_FALSE(eating.keks);
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
  if (!muted) child.keep_run("keks");
}

INSTANTIATE_TEST_SUITE_P(Effects, CupcakeChain, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Muted" : "Heard"; });

}  // namespace
