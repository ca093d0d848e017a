/*
 * Plays three scenes in turn, the dough, the oven and the decoration, then waits for the eating
 * scene and the map. Nearly every move is a tap that first waits for the scene's step number and
 * for the dough's static tap gate, which the oven shares. Slicing, the fridge timer, the form and
 * the oven timer are awaited through other state. The scenes must be played in this order, since
 * each one begins by waiting for its scene to load.
 */
#include "sponge_cake_play.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/classic/biscuit/biscuit.hpp"
#include "game/classic/biscuit/biscuit_oven.hpp"

namespace classic_testing::sponge_cake {

namespace {

constexpr int kLongWait = 1500;

// Waits until the scene sits at the step with the taps open (both scenes use
// the dough's gate), then taps the object.
void TapAtStep(ScriptedChild& child, const char* scene, const std::function<int()>& step_now, int step,
               const char* object) {
  // The step and the object are written into the wait's name, so a time-out tells which tap of the
  // chain was never reached.
  ASSERT_TRUE(child.wait_until(std::string(scene) + " step " + std::to_string(step) + " for " + object,
                               [&] { return step_now() == step && Biscuit::Statics().ActiveTap; }, kLongWait));
  ASSERT_TRUE(child.tap(object));
}

void TapAt(ScriptedChild& child, int step, const char* object) {
  // With no instance yet the step reads as -1, which matches none of the awaited steps, so the
  // wait goes on instead of following a null pointer.
  TapAtStep(child, "the dough", [] { return Biscuit::Instance() ? Biscuit::Instance()->Action : -1; }, step, object);
}

void OvenTapAt(ScriptedChild& child, int step, const char* object) {
  TapAtStep(child, "the oven", [] { return BiscuitOven::Instance() ? BiscuitOven::Instance()->Actions : -1; }, step,
            object);
}

// Five presses and releases anywhere cut the butter into six pieces.
void SliceButter(ScriptedChild& child) {
  // The plain pointer is used by both waits below, so the dough scene has to stay loaded until the
  // butter has landed.
  auto* scene = Biscuit::Instance().get();
  ASSERT_TRUE(child.wait_until("slicing", [scene] { return scene->slicing.IsSlicer; }, kLongWait));
  const auto anywhere = child.screen_point(*child.find("butter/масло"));
  // Each cut takes 43 frames, 3 held down and 40 after the release, so the five take 215.
  for (int cut = 0; cut < 5; ++cut) {
    child.press(anywhere);
    child.step(3);
    child.release(anywhere);
    child.step(40);
  }
  // The slices are still on their way after the last cut; the next ingredient is not tried before
  // they have landed.
  ASSERT_TRUE(child.wait_until("the butter in the bowl", [scene] {
    return scene->EnterCollider == Biscuit::kLandingDone;
  }, kLongWait));
}

// The fridge timer: plus five times to 25, then enter.
void SetFridgeTimer(ScriptedChild& child) {
  auto* panel = child.find("холодильник/Timer");
  // The buttons are tapped only once the panel has grown to nearly its full size.
  ASSERT_TRUE(child.wait_until("the timer panel in", [panel] { return panel->transform().local_scale().x > 0.6499F; },
                               kLongWait));
  for (int tap = 0; tap < 5; ++tap) ASSERT_TRUE(child.tap("холодильник/Timer/Face/plus"));
  ASSERT_TRUE(child.tap("холодильник/Timer/Face/enter"));
}

}  // namespace

void PlayDough(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Biscuit"));
  ASSERT_TRUE(child.wait_fade_gone());
  TapAt(child, Biscuit::egs, "яйцо");
  TapAt(child, Biscuit::egs, "яйцо (1)");
  TapAt(child, Biscuit::sugar, "сахар");
  TapAt(child, Biscuit::mixer, "mixer");
  TapAt(child, Biscuit::butter, "butter/масло");
  SliceButter(child);
  // SliceButter's own ASSERTs end only SliceButter, so without this check the remaining taps would
  // each wait out their time.
  if (::testing::Test::HasFatalFailure()) return;
  TapAt(child, Biscuit::salt, "соль");
  TapAt(child, Biscuit::flour, "мука");
  TapAt(child, Biscuit::soda, "сода");
  TapAt(child, Biscuit::lime, "лимон");
  TapAt(child, Biscuit::mixingdough, "mixer");
  TapAt(child, Biscuit::icebox, "холодильник");
  TapAt(child, Biscuit::miskainicebox, "миска");
  // The timer has no object to tap for its step, so its own Live state is awaited instead.
  ASSERT_TRUE(child.wait_until("the timer step", [] { return Biscuit::Instance()->fridge.Live(); }, kLongWait));
  SetFridgeTimer(child);
  if (::testing::Test::HasFatalFailure()) return;
  TapAt(child, Biscuit::miskaouticebox, "холодильник");
  TapAt(child, Biscuit::miskaend, "миска");
}

void PlayOven(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("BiscuitOven", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  child.step(150);  // the camera reaches the bowl
  // Both batches pass through the same three steps, so the second round's first tap also waits for
  // the scene to return to the bowl step.
  for (int batch = 1; batch <= 2; ++batch) {
    OvenTapAt(child, BiscuitOven::miska, "миска");
    // The step and the tap gate do not cover the form's collider, which is enabled separately and
    // is needed for the tap to hit.
    ASSERT_TRUE(child.wait_until("the form open", [] { return BiscuitOven::Instance()->formsColl->enabled(); },
                                 kLongWait));
    OvenTapAt(child, BiscuitOven::forms, "forms");
    ASSERT_TRUE(child.wait_active("тесто в форме", kLongWait));
    OvenTapAt(child, BiscuitOven::biscuit, "тесто в форме");
  }
  // Both trays belong to one step, so the second tap relies on the gate being open again, not on a
  // new step number.
  OvenTapAt(child, BiscuitOven::oven, "противень");
  OvenTapAt(child, BiscuitOven::oven, "противень1");
  ASSERT_TRUE(child.wait_until("the oven timer", [] { return BiscuitOven::Instance()->ovenTimer.Live(); }, kLongWait));
  child.step(90);  // the panel comes in
  for (int tap = 0; tap < 6; ++tap) ASSERT_TRUE(child.tap("timerOven/Face/plus"));
  ASSERT_TRUE(child.tap("timerOven/Face/enter"));
}

void PlayToTheMap(ScriptedChild& child) {
  PlayDough(child);
  // The oven is not started after a failed dough, as its scene would only be waited for in vain.
  if (::testing::Test::HasFatalFailure()) return;
  PlayOven(child);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(child.wait_for_scene("BiscuitDecoration", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  child.step(60);
  ASSERT_TRUE(child.tap("pudra"));
  ASSERT_TRUE(child.wait_for_scene("Eating", kLongWait));
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
}

}  // namespace classic_testing::sponge_cake
