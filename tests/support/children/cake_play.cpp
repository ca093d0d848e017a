/*
 * Plays the cake's dough, oven and table scenes with scripted taps, drags and strokes. Each scene
 * function waits for its scene and for the fade to go, then times its moves by the game's step
 * counter, by object state or by a fixed number of frames. The order dough, oven, table matters,
 * because each function starts by waiting for a scene that the one before leads to. The chain
 * helper checks for a fatal failure between scenes, since a failed ASSERT leaves only the function
 * it stands in.
 */
#include "cake_play.hpp"

#include <gtest/gtest.h>

#include <string>

#include "classic_chain.hpp"
#include "dough_moves.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/cake_table/dragtorting.hpp"
#include "game/classic/dough/level3.hpp"
#include "game/classic/ovens/duhovkatort.hpp"

namespace classic_testing::cake {

namespace {

constexpr int kLongWait = 1500;

::testing::AssertionResult WaitForStep(ScriptedChild& child, int step) {
  // The counter goes in by reference, so each poll reads its present value. The match is exact: a
  // counter that has moved past `step` does not count as reached.
  return WaitForDoughStep(child, level3::Statics().deystvie, step, kLongWait);
}

}  // namespace

void PlayDough(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Tort"));
  ASSERT_TRUE(child.wait_fade_gone());
  // One tap per step: the eggs at 1 and 2, the sugar at 3, the mixer at 4.
  int step = 1;
  for (const char* ingredient : {"яйцо", "яйцо (1)", "сахар", "миксер"}) {
    ASSERT_TRUE(WaitForStep(child, step));
    ASSERT_TRUE(child.tap(ingredient));
    ++step;
  }
  // Step 5 gets no tap; the script only waits for the counter to arrive at 6.
  ASSERT_TRUE(WaitForStep(child, 6));
  ASSERT_TRUE(child.tap("muka"));
  ASSERT_TRUE(WaitForStep(child, 7));
  auto* level = child.find("level3")->get_component<level3>();
  ASSERT_TRUE(child.wait_until("the sieve", [level] { return level->sifting; }));
  // The stroke ends when the counter leaves 7, or after 340 frames at the latest, so the wait for
  // 9 below is what tells whether the step was completed.
  Whisk(child, child.screen_point(engine::Vector3{0, 3.8F, 0}),
                         [] { return level3::Statics().deystvie == 7; });
  ASSERT_TRUE(WaitForStep(child, 9));
  child.step(2);
  SplashWhiskAndWipe(child, level3::Statics().deystvie, kLongWait);
}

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
    // Each path starts where the piece is at this moment and ends at its own offset from the
    // cake's top, for example 0.3 above it for the first piece.
    const engine::Vector2 path[] = {child.screen_point(*child.find(std::string("ingridient/") + pieces[i])),
                                    child.screen_point(top + spots[i])};
    child.drag(path, 12);
    child.step(10);
  }
  ASSERT_EQ(child.find("dragtorting")->get_component<dragtorting>()->ukr, 3);
  child.step(60);
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Eat"));
}

void PlayCakeOven(ScriptedChild& child) {
  PlayOven(child, "Tort_Bake", "forma", duhovkatort::Statics().deystvie, 3, kLongWait);
}

void PlayToTheMap(ScriptedChild& child) {
  PlayThroughTheEatingToTheMap(child, {PlayDough, PlayCakeOven, PlayTable}, kLongWait);
  // A failed ASSERT inside the helper does not end this function, so without this check the
  // closing move would run after a broken chain too.
  if (::testing::Test::HasFatalFailure()) return;
  // A last pointer move marks the arrival on the map in the recording, so a
  // replay that runs 5 s past the script's last event reaches it.
  child.move(child.screen_point(engine::Vector3{0, 0, 0}));
  child.step();
}

}  // namespace classic_testing::cake
