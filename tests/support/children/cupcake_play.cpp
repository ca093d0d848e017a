/*
 * Plays the cupcakes' dough, oven and table scenes in that order, each function waiting for its
 * own scene before it touches anything. The dough follows the level's step counter, the oven
 * follows its own counter through the shared helper, and the table runs on fixed numbers of
 * frames.
 */
#include "cupcake_play.hpp"

#include <gtest/gtest.h>

#include <string>

#include "classic_chain.hpp"
#include "dough_moves.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/dough/level2.hpp"
#include "game/classic/ovens/duhovka.hpp"

namespace classic_testing::cupcakes {

namespace {

constexpr int kLongWait = 1500;

::testing::AssertionResult WaitForStep(ScriptedChild& child, int step) {
  return WaitForDoughStep(child, level2::Statics().deystvie, step, kLongWait);
}

}  // namespace

void PlayDough(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Keks"));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(child.tap("молоко"));
  // The milk was tapped without a wait, so counting starts at 2: the first egg at 2, the second at
  // 3, and so on to the sugar at 8.
  int step = 2;
  for (const char* ingredient : {"яйцо", "яйцо (1)", "сода", "лимон", "muka", "какао", "сахар"}) {
    ASSERT_TRUE(WaitForStep(child, step));
    ASSERT_TRUE(child.tap(ingredient));
    ++step;
  }
  ASSERT_TRUE(WaitForStep(child, 9));
  auto* level = child.find("level2")->get_component<level2>();
  // Reaching step 9 is not enough; the level's own timer must also get to 3.1 before the bowl is
  // tapped.
  ASSERT_TRUE(child.wait_until("the whisk lead-in", [level] { return level->timanimat >= 3.1F; }));
  SplashWhiskAndWipe(child, level2::Statics().deystvie, kLongWait);
}

void PlayCupcakeOven(ScriptedChild& child) {
  PlayOven(child, "Keks_Bake", "протвень", duhovka::Statics().deystvie, 4, kLongWait);
}

void PlayTable(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Keks_Decor", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(child.tap("посыпка"));
  child.step(40);
  ASSERT_TRUE(child.tap("посыпка"));
  // A fixed wait of 540 frames, not a poll, stands between the second decoration and the exit
  // button.
  child.step(9 * 60);
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Exit"));
}

void PlayToTheMap(ScriptedChild& child) {
  PlayThroughTheEatingToTheMap(child, {PlayDough, PlayCupcakeOven, PlayTable}, kLongWait);
}

}  // namespace classic_testing::cupcakes
