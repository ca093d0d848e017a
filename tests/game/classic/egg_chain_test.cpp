#include <gtest/gtest.h>

#include <string>

#include "chain_checks.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/eggs/level4.hpp"
#include "game/classic/eggs/on_ketchup_tap.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/child/scripted_child.hpp"

namespace {

using classic_testing::ExpectEaten;
using classic_testing::ExpectNoErrors;
using test_support::ScriptedChild;

constexpr int kLongWait = 1500;

// The pan: oil, the egg and salt, then the pan once the egg has fried.
void PlayPan(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Egg"));
  ASSERT_TRUE(child.wait_fade_gone());
  auto* level = child.find("level4")->get_component<level4>();
  for (const auto& [step, name] : {std::pair{1, "масло"}, {2, "яйцо"}, {3, "солонка"}, {5, "сковорода"}}) {
    ASSERT_TRUE(child.wait_until("the egg step " + std::to_string(step), [level, step] {
      return level4::Statics().deystvie == step && level->razrnashatie;
    }, kLongWait));
    ASSERT_TRUE(child.tap(name));
  }
}

// The table: three drops, then the banner's next button.
void PlayTable(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Egg_Decor", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  auto* taps = child.find("OnKetchupTap")->get_component<OnKetchupTap>();
  for (int drop = 1; drop <= 3; ++drop) {
    ASSERT_TRUE(child.wait_until("the bottle ready", [taps] { return taps->_isReady; }, kLongWait));
    ASSERT_TRUE(child.tap("BottleHolder/кетчуп"));
    ASSERT_TRUE(child.wait_until("the drop", [taps, drop] { return taps->_tapCount == drop; }, 10));
  }
  auto* banner = child.find("DecorCanvas/BannerPanel")->get_component<engine::ui::RectTransform>();
  ASSERT_TRUE(child.wait_until("the banner panel in", [banner] { return banner->anchored_position().y < -129.9F; },
                               kLongWait));
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Next"));
}

void PlayEggs(ScriptedChild& child) {
  PlayPan(child);
  if (::testing::Test::HasFatalFailure()) return;
  PlayTable(child);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(child.wait_for_scene("Eating", kLongWait));
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
}

constexpr const char* kChain = "scene: Egg\nscene: Egg_Decor\nscene: Eating\nscene: Map\n";

// A child fries the egg, puts ketchup on it and feeds it; the run is kept as
// the input script that game_headless replays.
TEST(EggChain, AChildPlaysFriedEggsFromThePanToTheMap) {
  ScriptedChild child({.seed = 7, .start_scene = "Egg"});
  PlayEggs(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  ExpectEaten();
  ExpectNoErrors(child);
  child.keep_run("egg");
}

// From the map's egg button through the chain and back to the map.
TEST(EggChain, TheEggButtonOfTheMapLeadsThroughTheChainBack) {
  ScriptedChild child({.seed = 7, .start_scene = ""});
  classic_testing::TapDishOnTheMap(child, "Dishes/Egg");
  ASSERT_FALSE(HasFatalFailure());
  PlayEggs(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  ExpectNoErrors(child);
}

}  // namespace
