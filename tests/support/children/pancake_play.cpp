/*
 * Plays the pancake chain through three scenes, each of which waits for its own scene and for the
 * fade before touching anything. Progress is read from the game's scripts: the step number
 * deystivie in the dough and frying scenes, and flags, shown objects and the banner's position at
 * the table. PlayToTheMap passes the three functions, in playing order, to the shared chain helper
 * together with the long limit.
 */
#include "pancake_play.hpp"

#include <gtest/gtest.h>

#include <string>

#include "classic_chain.hpp"
#include "dough_moves.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "game/classic/dough/level1.hpp"
#include "game/classic/pancake/plita.hpp"
#include "game/classic/pancake_table/stolblin.hpp"

namespace classic_testing::pancakes {

namespace {

// In frames: 20 seconds at 60 frames a second.
constexpr int kLongWait = 1200;

engine::Vector2 Point(ScriptedChild& child, engine::Vector3 world) { return child.screen_point(world); }

engine::Vector3 At(ScriptedChild& child, const char* name) { return child.find(name)->transform().position(); }

::testing::AssertionResult WaitForStep(ScriptedChild& child, int step) {
  return WaitForDoughStep(child, level1::Statics().deystivie, step, kLongWait);
}

}  // namespace

void PlayDough(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Blin"));
  ASSERT_TRUE(child.wait_fade_gone());
  int step = 1;
  // The order matters: ingredient n is tapped once deystivie equals n, so "muka" goes at step 1
  // and "молоко" at step 6. The counter leaves the loop at 7, the whisking step.
  for (const char* ingredient : {"muka", "солонка", "сахар", "яйцо", "масло", "молоко"}) {
    ASSERT_TRUE(WaitForStep(child, step));
    ASSERT_TRUE(child.tap(ingredient));
    // Steps 5 and 6, the oil and the milk, are poured: after the tap the level must first set
    // activeacceler, and then a second press starts the pour.
    if (step >= 5) {
      auto* level = child.find("level1")->get_component<level1>();
      ASSERT_TRUE(child.wait_until("the pour to be allowed", [level] { return level->activeacceler; }, kLongWait));
      child.tap(Point(child, {0, 3.5F, 0}));  // a pour starts with a press anywhere
    }
    ++step;
  }
  ASSERT_TRUE(WaitForStep(child, 7));
  auto* level = child.find("level1")->get_component<level1>();
  ASSERT_TRUE(child.wait_until("the whisk lead-in", [level] { return level->timanimat >= 3.1F; }));
  ASSERT_TRUE(child.tap("миска"));
  ASSERT_TRUE(child.wait_active("капля 1"));
  // Whisking is a held stroke anywhere; a press on the bowl would splash again.
  const auto bowl = Point(child, {0, 3.5F, 0});
  // The condition holds for as long as the level stays on step 7; the wait below then confirms
  // that whisking led to step 8.
  classic_testing::Whisk(child, bowl, [] { return level1::Statics().deystivie == 7; });
  ASSERT_TRUE(WaitForStep(child, 8));
  child.step();
  classic_testing::WipeFirstDrop(child, At(child, "губка"));
}

void PlayFrying(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Blin_Bake", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  auto* stove = child.find("plita")->get_component<plita>();
  ASSERT_TRUE(child.tap("миска"));
  // The second tap on the bowl is held back until the first has moved the stove to step 2.
  ASSERT_TRUE(child.wait_until("the second bowl step", [stove] { return stove->deystivie == 2; }));
  ASSERT_TRUE(child.tap("миска"));
  // The slider shows only while the pancake cooks.
  auto* slider = stove->sli->get_component<engine::ui::Slider>();
  // Both ends are excluded: 35 and 65 pass, 34 and 66 do not. The flip is tapped with no step in
  // between, so the slider is still in the band when the tap goes out.
  ASSERT_TRUE(child.wait_until("the slider in the right band", [stove, slider] {
    return stove->activeperevorot && slider->value() > 34 && slider->value() < 66;
  }, kLongWait));
  child.tap(Point(child, {0, 0, 0}));
  // Step 6 is what a right flip leads to.
  ASSERT_EQ(stove->deystivie, 6);
}

void PlayTable(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Blin_Decor", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(child.tap("сковорода"));
  ASSERT_TRUE(child.wait_active("блин"));
  ASSERT_TRUE(child.tap("тарелка с клубникой"));
  auto* table = child.find("stolblin")->get_component<stolblin>();
  // The filled pancake can be rolled once nextskinblin is set, so the tap on it waits for that.
  ASSERT_TRUE(child.wait_until("the roll to be allowed", [table] { return table->nextskinblin; }, kLongWait));
  ASSERT_TRUE(child.tap("блин"));
  ASSERT_TRUE(child.wait_active("SiropHolder/мед", kLongWait));
  ASSERT_TRUE(child.tap("SiropHolder/мед"));
  auto* banner = child.find("DecorCanvas/BannerPanel")->get_component<engine::ui::RectTransform>();
  // The panel moves down into view, so the wait is for y to fall below -129.9.
  ASSERT_TRUE(child.wait_until("the banner panel in", [banner] { return banner->anchored_position().y < -129.9F; },
                               kLongWait));
  const auto top = At(child, "блин2");
  // A short, slightly rising stroke across the rolled pancake: with its centre at (1, 2) it runs
  // from (0.7, 2) to (1.3, 2.1).
  const engine::Vector2 stroke[] = {Point(child, {top.x - 0.3F, top.y, 0}), Point(child, {top.x + 0.3F, top.y + 0.1F, 0})};
  child.drag(stroke, 8);
  child.step();
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Next"));
  // Half a second between the two taps on the same button.
  child.step(30);
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Next"));
}

void PlayToTheMap(ScriptedChild& child) {
  PlayThroughTheEatingToTheMap(child, {PlayDough, PlayFrying, PlayTable}, kLongWait);
}

}  // namespace classic_testing::pancakes
