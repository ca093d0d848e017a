#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.hpp"
#include "game/classic/dough/level2.hpp"
#include "game/classic/ovens/duhovka.hpp"
#include "dough_moves.hpp"
#include "chain_checks.hpp"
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
  ASSERT_TRUE(child.tap("миска"));
  ASSERT_TRUE(child.wait_active("капля 1"));
  const auto free_spot = child.screen_point(engine::Vector3{0, 3.8F, 0});
  classic_testing::Whisk(child, free_spot, [] { return level2::Statics().deystvie == 9; });
  ASSERT_TRUE(WaitForDoughStep(child, 10));
  child.step();
  classic_testing::WipeFirstDrop(child, {6.4F, -3.4F, 0});  // where the hidden sponge shows
}

// The oven: the bowl, the tray, plus four times to 40.
inline void PlayOven(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Keks_Bake", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(child.tap("миска"));
  ASSERT_TRUE(child.wait_until("the tray step", [] { return duhovka::Statics().deystvie == 2; }, kLongWait));
  ASSERT_TRUE(child.tap("протвень"));
  ASSERT_TRUE(child.wait_until("the timer step", [] { return duhovka::Statics().deystvie == 3; }, kLongWait));
  for (int press = 0; press < 4; ++press) {
    ASSERT_TRUE(child.tap("plus"));
    child.step(2);
  }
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
  PlayThroughTheEatingToTheMap(child, {PlayDough, PlayOven, PlayTable}, kLongWait);
}

}  // namespace classic_testing::cupcakes
