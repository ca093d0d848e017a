#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chain_checks.hpp"
#include "engine/app/screen.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/classic/jam/canning/canning_controller.hpp"
#include "game/classic/jam/cooking/jam_cooking_controller.hpp"
#include "game/classic/jam/sorting/jam_controller.hpp"
#include "game/shell/map/map_controller.hpp"
#include "support/child/scripted_child.hpp"

namespace {

using classic_testing::ExpectEaten;
using classic_testing::ExpectNoErrors;
using test_support::ScriptedChild;

constexpr int kLongWait = 1800;
constexpr int kCameraSettles = 70;

bool OnScreen(ScriptedChild& child, engine::Vector2 at) {
  const auto& screen = child.engine().facts().screen();
  return at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(screen.width()) &&
         at.y <= static_cast<float>(screen.height());
}

// Waves until 25 fruits are in the jar: the basket, every fruit, the bin
// when others are left; a running cockroach is tapped away.
void PlaySorting(ScriptedChild& child) {
  using JamRecipe::Sorting::JamController;
  ASSERT_TRUE(child.wait_for_scene("NewJam"));
  ASSERT_TRUE(child.wait_fade_gone());
  auto* jam = child.find("JamController")->get_component<JamController>();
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
      const auto& fruit = jam->fruitsInDish[static_cast<std::size_t>(tap) % jam->fruitsInDish.size()];
      const auto at = child.screen_point(fruit->transform().position());
      if (OnScreen(child, at)) child.tap(at);
      child.step(3);
    }
    ASSERT_TRUE(jam->fruitsInDish.empty()) << "fruits left in the dish";
    if (jam->fruitCount >= JamController::kFruitsForJam) break;
    if (jam->trash->enabled()) {
      child.step(kCameraSettles);
      ASSERT_TRUE(child.tap("Bin/BinTap"));
    }
  }
  ASSERT_TRUE(child.wait_for_scene("NewJamStove", kLongWait));
}

// Taps the kitchen object once it takes taps and the camera has settled.
void TapWhenReady(ScriptedChild& child, const char* name, const std::function<bool()>& ready) {
  ASSERT_TRUE(child.wait_until(name, ready, kLongWait));
  child.step(kCameraSettles);
  ASSERT_TRUE(OnScreen(child, child.screen_point(*child.find(name)))) << name;
  ASSERT_TRUE(child.tap(name));
}

// The stove's chain, each step a tap on the one object it opens.
void PlayStove(ScriptedChild& child) {
  using JamRecipe::Cooking::JamCookingController;
  ASSERT_TRUE(child.wait_fade_gone());
  auto* stove = child.find("JamCookingController")->get_component<JamCookingController>();
  const auto open = [](auto& target) { return [&target] { return target && target->TapCollider(); }; };
  TapWhenReady(child, "Jar/JarTap", [stove] { return stove->isTapAllow && stove->jar->touchBc2d->enabled(); });
  TapWhenReady(child, "Valve", open(stove->valve));
  TapWhenReady(child, "Valve", [stove] { return stove->valve->TapCollider() && stove->valve->isValveOpen; });
  TapWhenReady(child, "Colander", [stove] { return stove->isFruitsWashed && stove->colander->TapCollider(); });
  TapWhenReady(child, "Sugar", open(stove->sugar));
  for (int glass = 0; glass < 2; ++glass) {
    TapWhenReady(child, "Jug", [stove] { return stove->jug->TapCollider() && !stove->glass->isGlassFull; });
    TapWhenReady(child, "Glass", [stove] { return stove->glass->TapCollider() && stove->glass->isGlassFull; });
  }
  TapWhenReady(child, "Saucepan", open(stove->saucepan));
  for (int stir = 0; stir <= JamCookingController::kStirs; ++stir) {
    TapWhenReady(child, "Saucepan", [stove, stir] {
      return stove->isSwipeAllow && stove->saucepan->TapCollider() && stove->_spoonTapCount == stir;
    });
  }
  ASSERT_TRUE(child.wait_for_scene("NewJamInBank", kLongWait));
}

// Four jars, then four caps.
void PlayCanning(ScriptedChild& child) {
  using JamRecipe::Canning::CanningController;
  ASSERT_TRUE(child.wait_fade_gone());
  auto* canning = child.find("CanningController")->get_component<CanningController>();
  for (const char* part : {"Bank0", "Bank1", "Bank2", "Bank3", "Cap0", "Cap1", "Cap2", "Cap3"}) {
    const bool cap = part[0] == 'C';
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

void PlayJam(ScriptedChild& child) {
  for (auto* part : {&PlaySorting, &PlayStove, &PlayCanning}) {
    part(child);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

constexpr const char* kChain = "scene: NewJam\nscene: NewJamStove\nscene: NewJamInBank\nscene: Eating\nscene: Map\n";

// A child sorts the fruits, cooks and cans the jam and feeds it; the run is
// kept as the input script that game_headless replays.
TEST(JamChain, AChildMakesJamFromTheFruitsToTheMap) {
  ScriptedChild child({.seed = 7, .start_scene = "NewJam"});
  PlayJam(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  ExpectEaten();
  ExpectNoErrors(child);
  child.keep_run("NewJam");
}

// From the map's jam button through the chain and back to the map.
TEST(JamChain, TheJamButtonOfTheMapLeadsThroughTheChainBack) {
  ScriptedChild child({.seed = 7, .start_scene = ""});
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  ASSERT_TRUE(child.wait_fade_gone(120));
  child.step(360);  // the ads manager comes 5 s into a run; leaving a dish before then is an error
  ASSERT_TRUE(child.tap("MenuCanvas/Play"));
  ASSERT_TRUE(child.wait_for_scene("Map"));
  auto* map = child.find("MapController")->get_component<KWO::MapController>();
  bool started = false;
  map->OnStart.add_listener([&started] { started = true; });
  ASSERT_TRUE(child.wait_until("the map's dish buttons", [&started] { return started; }));
  ASSERT_TRUE(child.tap("Dishes/NewJam"));
  PlayJam(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  ExpectNoErrors(child);
}

}  // namespace

namespace {

// The older start path: the logo, the older menu and its play button to the
// cook book; the run is kept for game_headless to replay.
TEST(OlderStartPath, TheLogoLeadsThroughTheOlderMenuToTheCookBook) {
  ScriptedChild child({.seed = 7, .start_scene = "Logo"});
  ASSERT_TRUE(child.wait_for_scene("menu", 400));
  child.step(30);
  ASSERT_TRUE(child.tap("MenuCanvas/Play"));
  ASSERT_TRUE(child.wait_for_scene("CookBook"));
  ASSERT_TRUE(child.wait_fade_gone());
  EXPECT_EQ(child.scene_log(), "scene: Logo\nscene: menu\nscene: CookBook\n");
  ExpectNoErrors(child);
  child.keep_run("logo");
}

}  // namespace
