/*
 * Plays the fried eggs' pan scene and then their table scene, taking its timing from the game's
 * state. In the pan a tap needs both the right step and the level's ready flag; at the table each
 * ketchup tap needs the bottle to be ready and must then show in the tap count.
 */
#include "egg_play.hpp"

#include <gtest/gtest.h>

#include <string>

#include "classic_chain.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/classic/eggs/level4.hpp"
#include "game/classic/eggs/on_ketchup_tap.hpp"

namespace classic_testing::fried_eggs {

namespace {

constexpr int kLongWait = 1500;

}  // namespace

void PlayPan(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Egg"));
  ASSERT_TRUE(child.wait_fade_gone());
  auto* level = child.find("level4")->get_component<level4>();
  // Steps 1, 2 and 3 take a tap each, then 5; step 4 passes without input.
  for (const auto& [step, name] : {std::pair{1, "масло"}, {2, "яйцо"}, {3, "солонка"}, {5, "сковорода"}}) {
    ASSERT_TRUE(child.wait_until("the egg step " + std::to_string(step), [level, step] {
      return level4::Statics().deystvie == step && level->razrnashatie;
    }, kLongWait));
    ASSERT_TRUE(child.tap(name));
  }
}

void PlayTable(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Egg_Decor", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  auto* taps = child.find("OnKetchupTap")->get_component<OnKetchupTap>();
  for (int drop = 1; drop <= 3; ++drop) {
    ASSERT_TRUE(child.wait_until("the bottle ready", [taps] { return taps->_isReady; }, kLongWait));
    ASSERT_TRUE(child.tap("BottleHolder/кетчуп"));
    // The count must equal `drop` within 10 frames, so a tap that was ignored fails here, and so
    // does one counted twice.
    ASSERT_TRUE(child.wait_until("the drop", [taps, drop] { return taps->_tapCount == drop; }, 10));
  }
  auto* banner = child.find("DecorCanvas/BannerPanel")->get_component<engine::ui::RectTransform>();
  // The button sits on a moving panel, so the tap waits until the panel is below -129.9.
  ASSERT_TRUE(child.wait_until("the banner panel in", [banner] { return banner->anchored_position().y < -129.9F; },
                               kLongWait));
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Next"));
}

void PlayToTheMap(ScriptedChild& child) {
  PlayThroughTheEatingToTheMap(child, {PlayPan, PlayTable}, kLongWait);
}

}  // namespace classic_testing::fried_eggs
