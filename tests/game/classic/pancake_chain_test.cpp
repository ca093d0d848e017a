#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <string>

#include "chain_checks.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log_capture.hpp"
#include "game/classic/dough/level1.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/pancake/countblin.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/classic_chain.hpp"
#include "support/children/pancake_play.hpp"

namespace {

using classic_testing::ExpectEaten;
using classic_testing::ExpectNoErrors;
using test_support::ScriptedChild;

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
  classic_testing::pancakes::PlayToTheMap(child);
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
  classic_testing::pancakes::PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), std::string(classic_testing::kBootToMap) + kChain);
  ExpectNoErrors(child);
}

TEST(PancakeChain, WithEffectsMutedTheChainStillReachesTheMap) {
  ScriptedChild child({.seed = 7, .start_scene = "Blin"});
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
  const DoughLines lines(child);
  classic_testing::pancakes::PlayToTheMap(child);
  // The mascot says nothing; only the clips' prompts, which the receiver plays
  // whatever the mute, go to the muted group.
  EXPECT_EQ(lines.heard(), (std::vector<std::string>{"1 qz-5", "3 qz-5"}));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(), kChain);
  ExpectEaten();
  ExpectNoErrors(child);
}

}  // namespace
