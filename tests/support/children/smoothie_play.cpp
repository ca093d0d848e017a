/*
 * Plays the ice-cream scene from its first fruit to the map by sending taps and waiting on the
 * scene's own state. The usual move waits until IceCream's static step and tap gate agree, then
 * taps a named object. The freezer needs its own waits, because its lid is reached by a screen
 * point and its timer by panel size. The order of calls is the scene's order of steps.
 */
#include "smoothie_play.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/classic/icecream/ice_cream.hpp"

namespace classic_testing::smoothie {

namespace {

constexpr int kLongWait = 1500;

// The number alone is not enough: a step can be current while ActiveTap is still false.
bool AtStep(int step) { return IceCream::Statics().Actions == step && IceCream::Statics().ActiveTap; }

// Waits until the scene sits at the step with its taps open, then taps the object.
void TapAt(ScriptedChild& child, int step, const char* object) {
  ASSERT_TRUE(child.wait_until("the smoothie step " + std::to_string(step) + " for " + object,
                               [step] { return AtStep(step); }, kLongWait));
  child.step(70);  // the camera settles on what is to be tapped
  ASSERT_TRUE(child.tap(object));
}

// The freezer's lid, above the lollies inside it.
void TapFreezerLid(ScriptedChild& child) {
  // The position is a copy, so adding 1 to y shifts the point aimed at and leaves the object where
  // it is.
  auto lid = child.find("морозилка")->transform().position();
  lid.y += 1;
  child.tap(child.screen_point(lid));
}

// Only the fruit step differs between rounds; the sugar, mixing and drop steps must come round
// again for each fruit.
void BlendAndPour(ScriptedChild& child, int fruit_step, const char* fruit) {
  TapAt(child, fruit_step, fruit);
  TapAt(child, IceCream::sugar, "сахар");
  TapAt(child, IceCream::mixing, "блендер");
  TapAt(child, IceCream::drop, "блендер");
}

}  // namespace

void PlayToTheMap(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("IceCream"));
  ASSERT_TRUE(child.wait_fade_gone());
  BlendAndPour(child, IceCream::qiwi, "киви");
  BlendAndPour(child, IceCream::strawberry, "клубника");
  BlendAndPour(child, IceCream::banana, "банан");
  // A failed ASSERT returns only from the helper it stands in, so the caller has to look for the
  // failure itself.
  if (::testing::Test::HasFatalFailure()) return;
  TapAt(child, IceCream::ducts, "трубочка 0");
  TapAt(child, IceCream::ducts, "палочка 0");
  ASSERT_TRUE(child.wait_until("the freezer step", [] { return AtStep(IceCream::icebox); }, kLongWait));
  child.step(90);  // the camera reaches the freezer
  TapFreezerLid(child);
  ASSERT_TRUE(child.wait_until("the freezer open", [] { return IceCream::Instance()->IsIceBox; }, 10));
  child.step(40);
  ASSERT_TRUE(child.tap("форма 3"));
  auto* panel = child.find("морозилка/TimerIce");
  // The step can be current before the panel has grown, so its scale is awaited as well.
  ASSERT_TRUE(child.wait_until("the freezer timer in", [panel] {
    return IceCream::Statics().Actions == IceCream::timers && panel->transform().local_scale().x > 0.7239F;
  }, kLongWait));
  for (int tap = 0; tap < 8; ++tap) ASSERT_TRUE(child.tap("морозилка/TimerIce/Face/plus"));
  ASSERT_TRUE(child.tap("морозилка/TimerIce/Face/enter"));
  ASSERT_TRUE(child.wait_until("the lollies frozen", [] { return AtStep(IceCream::icecreambox); }, kLongWait));
  TapFreezerLid(child);
  TapAt(child, IceCream::icecream, "эскимо");
  ASSERT_TRUE(child.wait_for_scene("Eating", kLongWait));
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
}

}  // namespace classic_testing::smoothie
