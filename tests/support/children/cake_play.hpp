#pragma once

#include <gtest/gtest.h>

#include <string>

#include "classic_chain.hpp"
#include "dough_moves.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/cake_table/dragtorting.hpp"
#include "game/classic/dough/level3.hpp"
#include "game/classic/ovens/duhovkatort.hpp"
#include "support/child/scripted_child.hpp"

// The cake as a child plays it, from the dough scene to the map.
// PlayToTheMap is the whole chain; the other functions are its scenes.
namespace classic_testing::cake {

using test_support::ScriptedChild;

inline constexpr int kLongWait = 1500;
inline ::testing::AssertionResult WaitForDoughStep(ScriptedChild& child, int step) {
  return child.wait_until("dough step " + std::to_string(step), [step] { return level3::Statics().deystvie == step; },
                          kLongWait);
}

// The dough: two eggs, sugar, the mixer, the flour, the sieve, one splash, the whisk, the sponge.
inline void PlayDough(ScriptedChild& child) {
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
  Whisk(child, child.screen_point(engine::Vector3{0, 3.8F, 0}),
                         [] { return level3::Statics().deystvie == 7; });
  ASSERT_TRUE(WaitForDoughStep(child, 9));
  child.step(2);
  SplashWhiskAndWipe(child, level3::Statics().deystvie, kLongWait);
}

// The table: a line of white cream, one rose, the next button, three pieces
// onto the cake, the hand-over button.
inline void PlayTable(ScriptedChild& child) {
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

inline void PlayCakeOven(ScriptedChild& child) {
  PlayOven(child, "Tort_Bake", "forma", duhovkatort::Statics().deystvie, 3, kLongWait);
}

inline void PlayToTheMap(ScriptedChild& child) {
  PlayThroughTheEatingToTheMap(child, {PlayDough, PlayCakeOven, PlayTable}, kLongWait);
  if (::testing::Test::HasFatalFailure()) return;
  // A last pointer move marks the arrival on the map in the recording, so a
  // replay that runs 5 s past the script's last event reaches it.
  child.move(child.screen_point(engine::Vector3{0, 0, 0}));
  child.step();
}

}  // namespace classic_testing::cake
