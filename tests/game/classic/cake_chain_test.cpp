#include <gtest/gtest.h>

#include <string>

#include "chain_checks.hpp"
#include "dough_moves.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/cake_table/dragtorting.hpp"
#include "game/classic/dough/level3.hpp"
#include "game/classic/ovens/duhovkatort.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "support/child/scripted_child.hpp"

namespace {

using test_support::ScriptedChild;

constexpr int kLongWait = 1500;
constexpr const char* kChain =
    "scene: Tort\nscene: Tort_Bake\nscene: Tort_Decor\nscene: Eating\nscene: Map\n";

::testing::AssertionResult WaitForDoughStep(ScriptedChild& child, int step) {
  return child.wait_until("dough step " + std::to_string(step), [step] { return level3::Statics().deystvie == step; },
                          kLongWait);
}

// The dough: two eggs, sugar, the mixer, the flour, the sieve, one splash, the whisk, the sponge.
void PlayDough(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Tort"));
  ASSERT_TRUE(child.wait_fade_gone());
  int step = 1;
  for (const char* ingredient : {"яйцо", "яйцо (1)", "сахар", "миксер"}) {
    ASSERT_TRUE(WaitForDoughStep(child, step));
    ASSERT_TRUE(child.tap(ingredient));
    ++step;
  }
  ASSERT_TRUE(WaitForDoughStep(child, 6));
  ASSERT_TRUE(child.tap("muka"));
  ASSERT_TRUE(WaitForDoughStep(child, 7));
  auto* level = child.find("level3")->get_component<level3>();
  ASSERT_TRUE(child.wait_until("the sieve", [level] { return level->sifting; }));
  classic_testing::Whisk(child, child.screen_point(engine::Vector3{0, 3.8F, 0}),
                         [] { return level3::Statics().deystvie == 7; });
  ASSERT_TRUE(WaitForDoughStep(child, 9));
  child.step(2);
  classic_testing::SplashWhiskAndWipe(child, level3::Statics().deystvie, kLongWait);
}

// The table: a line of white cream, one rose, the next button, three pieces
// onto the cake, the hand-over button.
void PlayTable(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Tort_Decor", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  const auto top = child.find("verh")->transform().position();
  ASSERT_TRUE(child.tap("1ш"));
  child.step(10);
  const engine::Vector2 stroke[] = {child.screen_point(top + engine::Vector3{-0.6F, 0, 0}),
                                    child.screen_point(top + engine::Vector3{0, 0.3F, 0}),
                                    child.screen_point(top + engine::Vector3{0.6F, 0, 0})};
  child.drag(stroke, 8);
  child.step(10);
  ASSERT_TRUE(child.tap("ш"));
  child.step(10);
  child.tap(child.screen_point(top + engine::Vector3{0, -0.3F, 0}));
  child.step(60);  // the banner slides in
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Next"));
  ASSERT_TRUE(child.wait_active("ingridient"));
  child.step(10);
  const char* pieces[] = {"клубника", "вишня", "звёздочка"};
  const engine::Vector3 spots[] = {{0, 0.3F, 0}, {0.6F, 0, 0}, {-0.6F, 0.05F, 0}};
  for (int i = 0; i < 3; ++i) {
    const engine::Vector2 path[] = {child.screen_point(*child.find(std::string("ingridient/") + pieces[i])),
                                    child.screen_point(top + spots[i])};
    child.drag(path, 12);
    child.step(10);
  }
  ASSERT_EQ(child.find("dragtorting")->get_component<dragtorting>()->ukr, 3);
  child.step(60);
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Eat"));
}

void PlayCake(ScriptedChild& child) {
  PlayDough(child);
  if (::testing::Test::HasFatalFailure()) return;
  classic_testing::PlayOven(child, "Tort_Bake", "forma", duhovkatort::Statics().deystvie, 3, kLongWait);
  if (::testing::Test::HasFatalFailure()) return;
  PlayTable(child);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(child.wait_for_scene("Eating", kLongWait));
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
  // A last pointer move marks the arrival on the map in the recording, so a
  // replay that runs 5 s past the script's last event reaches it.
  child.move(child.screen_point(engine::Vector3{0, 0, 0}));
  child.step();
}

class CakeChain : public ::testing::TestWithParam<bool> {};

TEST_P(CakeChain, AChildPlaysTheCakeFromTheDoughToTheMap) {
  const bool muted = GetParam();
  ScriptedChild child({.seed = 7, .start_scene = "Tort"});
  if (muted) KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
  PlayCake(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  classic_testing::ExpectEaten();
  classic_testing::ExpectNoErrors(child);
  if (!muted) child.keep_run("tort");
}

// From the map's cake button through the chain and back to the map.
TEST(CakeChainFromTheMap, TheCakeButtonOfTheMapLeadsThroughTheChainBack) {
  ScriptedChild child({.seed = 7, .start_scene = ""});
  classic_testing::TapDishOnTheMap(child, "Dishes/Tort");
  ASSERT_FALSE(HasFatalFailure());
  PlayCake(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  classic_testing::ExpectNoErrors(child);
}

INSTANTIATE_TEST_SUITE_P(Effects, CakeChain, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Muted" : "Heard"; });

}  // namespace
