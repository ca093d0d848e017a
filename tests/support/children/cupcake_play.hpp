#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.hpp"
#include "game/classic/dough/level2.hpp"
#include "game/classic/ovens/duhovka.hpp"
#include "dough_moves.hpp"
#include "classic_chain.hpp"
#include "support/child/scripted_child.hpp"

// The cupcakes as a child plays them, from the dough scene to the map.
// PlayToTheMap is the whole chain; the other functions are its scenes.
namespace classic_testing::cupcakes {

using test_support::ScriptedChild;

inline constexpr int kLongWait = 1500;
inline ::testing::AssertionResult WaitForDoughStep(ScriptedChild& child, int step) {
  return child.wait_until("dough step " + std::to_string(step), [step] { return level2::Statics().deystvie == step; },
                          kLongWait);
}

// The dough: the milk pours itself, seven taps, one splash, the whisk, the sponge.
inline void PlayDough(ScriptedChild& child) {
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
  SplashWhiskAndWipe(child, level2::Statics().deystvie, kLongWait);
}

inline void PlayCupcakeOven(ScriptedChild& child) {
  PlayOven(child, "Keks_Bake", "протвень", duhovka::Statics().deystvie, 4, kLongWait);
}

// The table: two decorations from the plate, then the exit button once the panel is in.
inline void PlayTable(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Keks_Decor", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(child.tap("посыпка"));
  child.step(40);
  ASSERT_TRUE(child.tap("посыпка"));
  child.step(9 * 60);
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Exit"));
}

inline void PlayToTheMap(ScriptedChild& child) {
  PlayThroughTheEatingToTheMap(child, {PlayDough, PlayCupcakeOven, PlayTable}, kLongWait);
}

}  // namespace classic_testing::cupcakes
