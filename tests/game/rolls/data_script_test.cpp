/*
 * Checks music changes, screen classification, stage storage and outline blinking on a DataScript,
 * then the killing of tweens by scene id and an item that slides to a target and back. The
 * fixtures build their components in a small engine world, and the tests move time on with Step,
 * where one step is 0.1 s. Most timing checks pick a step count just before or after a limit, so
 * changing a duration means recounting the steps.
 */
#include "game/rolls/data/data_script.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/transform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/rolls/data/base_move_item.hpp"
#include "game/rolls/scene/base_scene_controller.hpp"
#include "rolls_fixture.hpp"
#include "tween/tw.hpp"

namespace {

using Rolls::testing::RollsTest;
using Resolutions = DataScript::Resolutions;

// The member initializer of data runs before the constructor body, so the component is added first
// and its clips are registered afterwards, still ahead of any test body.
class DataScriptTest : public RollsTest {
 protected:
  DataScriptTest() {
    for (const char* song : {"Loop 27 song", "Loop 101 song", "Loop 102 song"}) AddClip(song, 60);
  }
  // Returns the first listed song that plays in the music group, or an empty string when none
  // does.
  std::string Music() const {
    for (const std::string& song : data.backroundMusicList) {
      if (Playing(song, KWO::StreamGroup::MUSIC)) return song;
    }
    return {};
  }
  DataScript& data = Add<DataScript>("DataScript");
};

TEST_F(DataScriptTest, TheFirstChangePlaysAtOnceASecondWithinThirtySecondsNothingLaterAnotherTrack) {
  // A fixed seed makes the random choice of track repeatable.
  engine_.random().seed(7);
  EXPECT_EQ(DataScript::Instance().get(), &data);
  data.ChangeBackgroundMusic();
  const std::string first = Music();
  ASSERT_FALSE(first.empty());
  const int index = data.indexLastBackgroundMusic;
  Step(290);  // 29 s
  data.ChangeBackgroundMusic();
  EXPECT_EQ(data.indexLastBackgroundMusic, index);
  EXPECT_EQ(Music(), first);
  // 29 s + 2.1 s = 31.1 s, just past the thirty-second limit.
  Step(21);  // 31.1 s after the first change
  data.ChangeBackgroundMusic();
  EXPECT_NE(data.indexLastBackgroundMusic, index);
  EXPECT_TRUE(Playing(data.backroundMusicList.at(data.indexLastBackgroundMusic), KWO::StreamGroup::MUSIC));
  EXPECT_NEAR(data.timeLastChangeBackgroundMusic, Now(), 1e-3);
}

TEST_F(DataScriptTest, AListOfOneKeepsItsTrackAndAnEmptyListDoesNothing) {
  data.backroundMusicList = {"Loop 101 song"};
  data.ChangeBackgroundMusic();
  // 31 s pass, so the limit no longer explains why the track stays; the list simply has no other
  // entry.
  Step(310);
  data.ChangeBackgroundMusic();
  EXPECT_EQ(data.indexLastBackgroundMusic, 0);
  EXPECT_EQ(Music(), "Loop 101 song");
  DataScript& empty = Add<DataScript>("Empty");
  empty.backroundMusicList.clear();
  empty.ChangeBackgroundMusic();
  // -1 means that no track has been chosen yet.
  EXPECT_EQ(empty.indexLastBackgroundMusic, -1);
}

TEST_F(DataScriptTest, TheInstanceReadsEmptyOnceItsObjectIsGone) {
  engine_.destroy(data.object());
  // The instance is read one step after the destroy call, and data must not be used from here on.
  Step();
  EXPECT_FALSE(DataScript::Instance());
}

TEST(DataScriptAspect, ClassifiesTheScreen) {
  struct Case {
    int width;
    int height;
    Resolutions expected;
  };
  // The ratios are 1.33, 1.78, 1.6 and 2.17; the last is wider than 16:9 and still counts as
  // _16x9, as does a height of zero.
  for (const Case& c : {Case{2048, 1536, Resolutions::_4x3}, Case{1920, 1080, Resolutions::_16x9},
                        Case{1280, 800, Resolutions::_16x10}, Case{2340, 1080, Resolutions::_16x9},
                        Case{800, 0, Resolutions::_16x9}}) {
    EXPECT_EQ(DataScript::GetResolution(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

TEST_F(DataScriptTest, TheStageIsStoredAndSavedAtOnceOnlyFromStageOne) {
  // stage is the value held before the write, written goes to the setter, stored is what the
  // getter then returns, and saves counts the extra saves.
  struct Case {
    int stage;
    int written;
    int stored;
    int saves;
  };
  engine::PreferenceStore& prefs = engine_.prefs();
  // From stage 0 or -1 a write changes nothing. From stage 1 up, 15 is kept as it is, while 16 and
  // 17 are stored as -1.
  for (const Case& c : {Case{0, 15, 0, 0}, Case{-1, 15, -1, 0}, Case{1, 15, 15, 1}, Case{1, 16, -1, 1},
                        Case{3, 17, -1, 1}}) {
    prefs.delete_all();
    prefs.save();
    // Taken after the clean-up has saved, so the difference below counts the setter's saves alone.
    const int saves = prefs.save_count();
    data.currentStage = c.stage;
    data.CurrentStage(c.written);
    EXPECT_EQ(data.CurrentStage(), c.stored) << c.stage << " " << c.written;
    EXPECT_EQ(prefs.save_count() - saves, c.saves) << c.stage << " " << c.written;
    if (c.saves > 0) {
      // The default 99 matches no expected value, so a missing key would fail here.
      EXPECT_EQ(prefs.get_int("CurrentLevel", 99), c.stored);
    }
  }
  data.CurrentStage(5);  // after -1 nothing more is written
  EXPECT_EQ(data.CurrentStage(), -1);
}

TEST_F(DataScriptTest, ABlinkEndsItsHalfCycleAfterStopAnimation) {
  auto& outline = Add<engine::SpriteRenderer>("Outline");
  const auto ref = outline.ref_as<engine::SpriteRenderer>();
  data.StartAnimation(ref, 0.5F, false);
  EXPECT_TRUE(data.isActiveContur);
  // A half-cycle lasts 5 steps, so step 7 lies between 0.5 s and 1 s.
  Step(7);  // into the second half-cycle, which fades to clear
  data.StopAnimation();
  Step(10);
  EXPECT_EQ(outline.color, (engine::Color{0, 0, 0, 0}));
  // A second look, one second later, shows that no new cycle has begun.
  Step(10);
  EXPECT_EQ(outline.color, (engine::Color{0, 0, 0, 0}));
}

class SceneTweensTest : public RollsTest {
 protected:
  Dragon::BaseSceneController& controller = Add<Dragon::BaseSceneController>("Controller");
};

TEST_F(SceneTweensTest, KillAllTweenLogsNothingWithoutTweensOfTheSceneId) {
  EXPECT_EQ(controller.GetID(), "InitScene");
  // A live tween under another id proves that the kill filters by id.
  engine::tw::delayed_call(1, [] {}).id("Other");
  log_.clear();
  controller.KillAllTween();
  EXPECT_FALSE(log_.contains("was Killed"));
}

TEST_F(SceneTweensTest, KillAllTweenKillsPlayingAndPausedTweensWithoutCompletingThem) {
  int completed = 0;
  std::array<engine::tw::Tween, 3> tweens;
  for (auto& tween : tweens) tween = engine::tw::delayed_call(1, [&completed] { ++completed; }).id("InitScene");
  // Paused tweens must be found as well as playing ones.
  tweens[1].pause();
  const engine::tw::Tween other = engine::tw::delayed_call(1, [] {}).id("Other");
  controller.KillAllTween();
  EXPECT_EQ(controller.m_AllTweens.size(), 3U);
  for (const auto& tween : tweens) EXPECT_FALSE(tween.is_active());
  EXPECT_TRUE(other.is_active());
  // 2 s is twice the delay, so a tween that survived would have raised the counter.
  Step(20);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "3 tween(s) was Killed"));
}

// The item travels from x = -2 to x = 4 in 1 s and returns in 0.5 s.
class MoveItemTest : public RollsTest {
 protected:
  MoveItemTest() {
    target.transform().set_position({4, 2, 0});
    item.moveTarget = target.transform().ref_as<engine::Transform>();
    item.timeToTarget = 1;
    item.timeBack = 0.5F;
    item.transform().set_position({-2, 0, 0});
  }
  engine::SceneObject& target = engine_.create_object("Target");
  BaseMoveItem& item = Add<BaseMoveItem>("Item");
};

TEST_F(MoveItemTest, SlidesLinearlyToTheTargetAndBack) {
  item.MoveToTarget();
  target.transform().set_position({10, 10, 0});  // read at the call
  // After 0.5 s of 1 s, x = -2 + 6 / 2 = 1.
  Step(5);
  EXPECT_NEAR(item.transform().position().x, 1, 1e-3);  // linear: half way at half time
  Step(6);
  EXPECT_NEAR(item.transform().position().x, 4, 1e-4);
  EXPECT_EQ(item.StartDragPos(), (engine::Vector3{4, 2, 0}));
  item.MoveBackItem();
  Step(6);
  EXPECT_NEAR(item.transform().position().x, -2, 1e-4);
  EXPECT_EQ(item.startPos, (engine::Vector3{-2, 0, 0}));
}

TEST_F(MoveItemTest, BeforeASlideInHasEndedADragReturnsToTheTargetNotTheOrigin) {
  EXPECT_EQ(item.StartDragPos(), (engine::Vector3{4, 2, 0}));
  const engine::tw::Tween move = item.MoveToTarget();
  Step(3);
  // The item has covered only 0.3 of the way, yet the drag position is still the target's.
  move.kill(false);  // a press stops the slide-in
  EXPECT_EQ(item.StartDragPos(), (engine::Vector3{4, 2, 0}));
}

}  // namespace
