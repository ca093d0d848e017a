#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>
#include <string>

#include "engine/core/frame_hooks.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "game/classic/dough/level1.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/pancake/countblin.hpp"
#include "game/classic/pancake/plita.hpp"
#include "game/classic/pancake_table/stolblin.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "dough_moves.hpp"
#include "support/child/scripted_child.hpp"
#include "chain_checks.hpp"

namespace {

using classic_testing::ExpectEaten;
using classic_testing::ExpectNoErrors;
using test_support::ScriptedChild;

constexpr int kLongWait = 1200;

engine::Vector2 Point(ScriptedChild& child, engine::Vector3 world) { return child.screen_point(world); }

engine::Vector3 At(ScriptedChild& child, const char* name) { return child.find(name)->transform().position(); }

::testing::AssertionResult WaitForStep(ScriptedChild& child, int step) {
  return child.wait_until("dough step " + std::to_string(step), [step] { return level1::Statics().deystivie == step; },
                          kLongWait);
}

// The dough: the six ingredients in order, one splash, the whisk, the sponge.
void PlayDough(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Blin"));
  ASSERT_TRUE(child.wait_fade_gone());
  int step = 1;
  for (const char* ingredient : {"muka", "солонка", "сахар", "яйцо", "масло", "молоко"}) {
    ASSERT_TRUE(WaitForStep(child, step));
    ASSERT_TRUE(child.tap(ingredient));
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
  classic_testing::Whisk(child, bowl, [] { return level1::Statics().deystivie == 7; });
  ASSERT_TRUE(WaitForStep(child, 8));
  child.step();
  classic_testing::WipeFirstDrop(child, At(child, "губка"));
}

// Frying: two taps on the bowl, the pour, a right flip.
void PlayFrying(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Blin_Bake", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  auto* stove = child.find("plita")->get_component<plita>();
  ASSERT_TRUE(child.tap("миска"));
  ASSERT_TRUE(child.wait_until("the second bowl step", [stove] { return stove->deystivie == 2; }));
  ASSERT_TRUE(child.tap("миска"));
  // The slider shows only while the pancake cooks.
  auto* slider = stove->sli->get_component<engine::ui::Slider>();
  ASSERT_TRUE(child.wait_until("the slider in the right band", [stove, slider] {
    return stove->activeperevorot && slider->value() > 34 && slider->value() < 66;
  }, kLongWait));
  child.tap(Point(child, {0, 0, 0}));
  ASSERT_EQ(stove->deystivie, 6);
}

// The table: the pan, a filling, the roll, a topping, one stroke, next twice.
void PlayTable(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Blin_Decor", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(child.tap("сковорода"));
  ASSERT_TRUE(child.wait_active("блин"));
  ASSERT_TRUE(child.tap("тарелка с клубникой"));
  auto* table = child.find("stolblin")->get_component<stolblin>();
  ASSERT_TRUE(child.wait_until("the roll to be allowed", [table] { return table->nextskinblin; }, kLongWait));
  ASSERT_TRUE(child.tap("блин"));
  ASSERT_TRUE(child.wait_active("SiropHolder/мед", kLongWait));
  ASSERT_TRUE(child.tap("SiropHolder/мед"));
  auto* banner = child.find("DecorCanvas/BannerPanel")->get_component<engine::ui::RectTransform>();
  ASSERT_TRUE(child.wait_until("the banner panel in", [banner] { return banner->anchored_position().y < -129.9F; },
                               kLongWait));
  const auto top = At(child, "блин2");
  const engine::Vector2 stroke[] = {Point(child, {top.x - 0.3F, top.y, 0}), Point(child, {top.x + 0.3F, top.y + 0.1F, 0})};
  child.drag(stroke, 8);
  child.step();
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Next"));
  child.step(30);
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Next"));
}

void PlayPancakes(ScriptedChild& child) {
  PlayDough(child);
  if (::testing::Test::HasFatalFailure()) return;
  PlayFrying(child);
  if (::testing::Test::HasFatalFailure()) return;
  PlayTable(child);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(child.wait_for_scene("Eating", kLongWait));
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
}

// The mascot's lines of the dough scene in the order they start, each with the step it starts in.
class DoughLines {
 public:
  explicit DoughLines(ScriptedChild& child) {
    child.engine().hooks().add(engine::FramePhase::Render, [this, &child] {
      if (child.active_scene() != "Blin") return;
      for (const char* line : {"qz-2", "qz-3", "qz-4", "qz-5", "qz-6", "qz-7", "qz-8", "qz-9", "qz-57"}) {
        const bool playing = KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::FX);
        if (playing && !playing_.contains(line)) heard_.push_back(std::to_string(level1::Statics().deystivie) + " " + line);
        if (playing) {
          playing_.insert(line);
        } else {
          playing_.erase(line);
        }
      }
    });
  }
  const std::vector<std::string>& heard() const { return heard_; }

 private:
  std::vector<std::string> heard_;
  std::set<std::string> playing_;
};

constexpr const char* kChain = "scene: Blin\nscene: Blin_Bake\nscene: Blin_Decor\nscene: Eating\nscene: Map\n";

// A child plays the pancakes from the dough to the map; the run is kept as
// the input script that game_headless replays.
TEST(PancakeChain, AChildPlaysPancakesFromTheDoughToTheMap) {
  ScriptedChild child({.seed = 7, .start_scene = "Blin"});
  const DoughLines lines(child);
  PlayPancakes(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  // A closing line is said in the step it closes; the scoop and the spoon prompt for more.
  EXPECT_EQ(lines.heard(), (std::vector<std::string>{"1 qz-2", "1 qz-5", "1 qz-3", "2 qz-4", "3 qz-5", "3 qz-6",
                                                      "5 qz-7", "6 qz-8", "7 qz-9", "8 qz-57"}));
  EXPECT_EQ(countblin::count(), 1);
  ExpectEaten();
  ExpectNoErrors(child);
  child.keep_run("blin");
}

// From the map's pancake button through the chain and back to the map.
TEST(PancakeChain, ThePancakeButtonOfTheMapLeadsThroughTheChainBack) {
  ScriptedChild child({.seed = 7, .start_scene = ""});
  classic_testing::TapDishOnTheMap(child, "Dishes/Blin");
  ASSERT_FALSE(HasFatalFailure());
  PlayPancakes(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  ExpectNoErrors(child);
}

TEST(PancakeChain, WithEffectsMutedTheChainStillReachesTheMap) {
  ScriptedChild child({.seed = 7, .start_scene = "Blin"});
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
  const DoughLines lines(child);
  PlayPancakes(child);
  // The mascot says nothing; only the clips' prompts, which the receiver plays
  // whatever the mute, go to the muted group.
  EXPECT_EQ(lines.heard(), (std::vector<std::string>{"1 qz-5", "3 qz-5"}));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  ExpectEaten();
  ExpectNoErrors(child);
}

}  // namespace
