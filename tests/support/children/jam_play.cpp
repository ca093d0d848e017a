/*
 * Plays the jam chain by taps, reading the game's own controllers to learn when a tap will count.
 * PlaySorting runs waves until the fruit count is reached and leaves once the stove scene is up;
 * PlayStove and PlayCanning start by waiting for the fade alone, so they rely on the scene before
 * them having ended there. The controller pointer is fetched anew in each scene. A failed
 * assertion leaves just the function it stands in, which is why PlayToTheMap checks between
 * scenes.
 */
#include "jam_play.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/screen.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/classic/jam/canning/canning_controller.hpp"
#include "game/classic/jam/cooking/jam_cooking_controller.hpp"
#include "game/classic/jam/sorting/jam_controller.hpp"

namespace classic_testing::jam {

namespace {

// In frames: 30 seconds at 60 frames a second.
constexpr int kLongWait = 1800;
constexpr int kCameraSettles = 70;

// Taps the kitchen object once it takes taps and the camera has settled.
void TapWhenReady(ScriptedChild& child, const char* name, const std::function<bool()>& ready) {
  ASSERT_TRUE(child.wait_until(name, ready, kLongWait));
  child.step(kCameraSettles);
  // Checked after the settling steps because the screen point depends on where the camera has come
  // to rest.
  ASSERT_TRUE(child.on_screen(child.screen_point(*child.find(name)))) << name;
  ASSERT_TRUE(child.tap(name));
}

}  // namespace

void PlaySorting(ScriptedChild& child) {
  using JamRecipe::Sorting::JamController;
  ASSERT_TRUE(child.wait_for_scene("NewJam"));
  ASSERT_TRUE(child.wait_fade_gone());
  auto* jam = child.find("JamController")->get_component<JamController>();
  // One pass is one wave: basket, fruits, then the bin if it is needed.
  while (jam->fruitCount < JamController::kFruitsForJam) {
    ASSERT_TRUE(child.wait_until("the basket", [jam] { return jam->isTapAllow && jam->basketCollider->enabled(); },
                                 kLongWait));
    child.step(kCameraSettles);
    ASSERT_TRUE(child.tap("Basket"));
    ASSERT_TRUE(child.wait_until("the wave in the dish", [jam] { return jam->isTapAllow; }, 300));
    child.step(kCameraSettles);
    // Fruits that left the screen are not tapped: they fall into a kill zone.
    for (int tap = 0; tap < 200 && !jam->fruitsInDish.empty(); ++tap) {
      if (auto* roach = child.find("Roach")) child.tap(child.screen_point(roach->transform().position()));
      // The index goes round the fruits still there: with five left, tap 7 picks number 2. The
      // loop condition keeps the list from being empty here, and the position is copied out before
      // the tap, which may change the list.
      const auto& fruit = jam->fruitsInDish[static_cast<std::size_t>(tap) % jam->fruitsInDish.size()];
      const auto at = child.screen_point(fruit->transform().position());
      if (child.on_screen(at)) child.tap(at);
      child.step(3);
    }
    ASSERT_TRUE(jam->fruitsInDish.empty()) << "fruits left in the dish";
    // The wave that fills the jar ends the loop before the bin is looked at.
    if (jam->fruitCount >= JamController::kFruitsForJam) break;
    if (jam->trash->enabled()) {
      child.step(kCameraSettles);
      ASSERT_TRUE(child.tap("Bin/BinTap"));
    }
  }
  ASSERT_TRUE(child.wait_for_scene("NewJamStove", kLongWait));
}

void PlayStove(ScriptedChild& child) {
  using JamRecipe::Cooking::JamCookingController;
  ASSERT_TRUE(child.wait_fade_gone());
  auto* stove = child.find("JamCookingController")->get_component<JamCookingController>();
  // The returned check keeps a reference to the stove's own member, not a copy, so each poll sees
  // its current value and tests it for null before asking for the collider.
  const auto open = [](auto& target) { return [&target] { return target && target->TapCollider(); }; };
  TapWhenReady(child, "Jar/JarTap", [stove] { return stove->isTapAllow && stove->jar->touchBc2d->enabled(); });
  TapWhenReady(child, "Valve", open(stove->valve));
  // Asking for isValveOpen as well keeps this second tap from going out before the first has
  // opened the valve.
  TapWhenReady(child, "Valve", [stove] { return stove->valve->TapCollider() && stove->valve->isValveOpen; });
  TapWhenReady(child, "Colander", [stove] { return stove->isFruitsWashed && stove->colander->TapCollider(); });
  TapWhenReady(child, "Sugar", open(stove->sugar));
  for (int glass = 0; glass < 2; ++glass) {
    TapWhenReady(child, "Jug", [stove] { return stove->jug->TapCollider() && !stove->glass->isGlassFull; });
    TapWhenReady(child, "Glass", [stove] { return stove->glass->TapCollider() && stove->glass->isGlassFull; });
  }
  TapWhenReady(child, "Saucepan", open(stove->saucepan));
  // The bound is inclusive, so there is one tap more than kStirs: a value of 3 would give taps at
  // counts 0, 1, 2 and 3. Waiting for the exact count means no tap is sent before the last one was
  // counted.
  for (int stir = 0; stir <= JamCookingController::kStirs; ++stir) {
    TapWhenReady(child, "Saucepan", [stove, stir] {
      return stove->isSwipeAllow && stove->saucepan->TapCollider() && stove->_spoonTapCount == stir;
    });
  }
  ASSERT_TRUE(child.wait_for_scene("NewJamInBank", kLongWait));
}

void PlayCanning(ScriptedChild& child) {
  using JamRecipe::Canning::CanningController;
  ASSERT_TRUE(child.wait_fade_gone());
  auto* canning = child.find("CanningController")->get_component<CanningController>();
  for (const char* part : {"Bank0", "Bank1", "Bank2", "Bank3", "Cap0", "Cap1", "Cap2", "Cap3"}) {
    const bool cap = part[0] == 'C';
    // The first letter picks the action to wait for, so the first cap is not tapped until the
    // controller has moved on from pouring to closing.
    ASSERT_TRUE(child.wait_until(part, [canning, cap] {
      return canning->isTapAllow &&
             canning->currentAction == (cap ? CanningController::Action::CloseJar : CanningController::Action::PourJam);
    }, kLongWait));
    ASSERT_TRUE(child.tap(part));
    child.step(3);
  }
  ASSERT_TRUE(child.wait_for_scene("Eating", kLongWait));
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
}

void PlayToTheMap(ScriptedChild& child) {
  for (auto* part : {&PlaySorting, &PlayStove, &PlayCanning}) {
    part(child);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace classic_testing::jam
