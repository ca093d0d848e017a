#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/rolls/dragon/dragon_script.hpp"
#include "game/rolls/dragon/element_script.hpp"
#include "game/rolls/dragon/top_panel_script.hpp"
#include "game/shell/tutorials/tutorial_manager.hpp"
#include "support/child/random_gestures.hpp"
#include "support/child/scripted_child.hpp"

namespace {

using Dragon::DragonScript;
using Dragon::ElementScript;
using Dragon::TopPanelScript;

// The strip's pieces inside the panel's window stand within this world x.
constexpr float kWindowHalfWidth = 5;
constexpr int kScroll = 45;

// Plays the dragon-roll scene as a child: every piece from the panel onto
// its place, scrolling the strip with the arrows when the piece is outside
// the panel's window.
class DragonChild {
 public:
  explicit DragonChild(std::string start_scene = "Dragon") : child({.seed = 1, .start_scene = std::move(start_scene)}) {}

  test_support::ScriptedChild child;

  DragonScript& Scene() { return *DragonScript::Instance(); }
  TopPanelScript& Panel() { return *Scene().m_TopPanel; }
  engine::Vector2 At(engine::Vector3 world) { return child.screen_point(world); }
  engine::Vector3 PlaceOf(const ElementScript& piece) {
    return Scene().m_DragonSpriteRenderer.at(static_cast<std::size_t>(piece.ID))->transform().position();
  }

  ::testing::AssertionResult WaitPanelShown() {
    if (auto scene = child.wait_for_scene("Dragon"); !scene) return scene;
    return child.wait_until("the panel to slide in", [&] {
      return DragonScript::Instance() && Panel().m_Content.at(0)->isActive;
    }, 600);
  }
  // Taps the arrows until the piece stands in the panel's window.
  ::testing::AssertionResult Show(const ElementScript& piece) {
    for (int tries = 0; tries < 8; ++tries) {
      const float x = piece.transform().position().x;
      if (std::abs(x) <= kWindowHalfWidth) return ::testing::AssertionSuccess();
      child.tap(child.screen_point(*child.find(x < 0 ? "ArrowLeft" : "ArrowRight")));
      child.step(kScroll);
    }
    return ::testing::AssertionFailure() << "piece " << piece.ID << " never came into the window";
  }
  // Drags the piece so that it is dropped at `world`.
  void DropAt(const ElementScript& piece, engine::Vector3 world) {
    const std::array path{At(piece.transform().position()), At(world - ElementScript::kHeldOffset)};
    child.drag(path, 12);
  }
  ::testing::AssertionResult Place(const ElementScript& piece) {
    if (auto shown = Show(piece); !shown) return shown;
    DropAt(piece, PlaceOf(piece));
    child.step();
    if (piece.object().active_self()) return ::testing::AssertionFailure() << "piece " << piece.ID << " not placed";
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult NoErrors() {
    for (const auto& record : child.log().records()) {
      if (record.level >= engine::LogLevel::Error) return ::testing::AssertionFailure() << record.message;
    }
    return ::testing::AssertionSuccess();
  }
};

TEST(DragonFlow, TheChildAssemblesTheDragonAndTheMapReturns) {
  DragonChild play;
  ASSERT_TRUE(play.WaitPanelShown());
  std::set<int> ids;
  for (const auto& piece : play.Panel().m_Content) {
    ids.insert(piece->ID);
    EXPECT_EQ(piece->m_SpriteRenderer->sprite, play.Panel().m_Sprites.at(static_cast<std::size_t>(piece->ID)));
  }
  EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  const std::vector<engine::Ref<ElementScript>> pieces = play.Panel().m_Content;
  for (const auto& piece : pieces) ASSERT_TRUE(play.Place(*piece));
  EXPECT_EQ(play.Scene().count, 8);
  EXPECT_TRUE(play.Scene().dragon->object().active_self());
  for (const auto& still : play.Scene().dragonObjects) EXPECT_FALSE(still->active_self());
  EXPECT_EQ(play.Scene().dragon->state()->current(1)->animation_name(), "dragon");

  ASSERT_TRUE(play.child.wait_for_scene("Map", 900));
  EXPECT_EQ(play.child.engine().prefs().get_int("CurrentLevel", 0), 3);
  EXPECT_TRUE(play.NoErrors());
  EXPECT_EQ(play.child.scene_log(), "scene: Dragon\nscene: Map\n");
  play.child.keep_run("Dragon");
}

TEST(DragonFlow, TheHintShowsTheFirstPieceGoingToItsPlaceUntilAPieceIsPressed) {
  DragonChild play;
  ASSERT_TRUE(play.WaitPanelShown());
  const Tutorial::TutorialController& hint = Tutorial::TutorialManager::Instance()->tutorial;
  const ElementScript& first = *play.Scene().elementScripts.at(0);
  ASSERT_EQ(hint.m_AnimationList.size(), 2U);
  const Tutorial::TutorialItem& tap = hint.m_AnimationList[0];
  const Tutorial::TutorialItem& move = hint.m_AnimationList[1];
  EXPECT_EQ(tap.m_AnimationName, Tutorial::FingerAnimations::Tap_Down);
  EXPECT_LT((tap.m_StartPosition - (first.transform().position() + engine::Vector3{0, 0.3F, 0})).magnitude(), 1e-4F);
  EXPECT_EQ(tap.m_SortingLayerName, "Default");
  EXPECT_EQ(move.m_AnimationName, Tutorial::FingerAnimations::None);
  ASSERT_EQ(move.m_Path.size(), 1U);
  EXPECT_EQ(move.m_Path[0],
            play.Scene().whiteSprites.at(static_cast<std::size_t>(first.ID))->transform().position());
  EXPECT_EQ(move.m_Time, 2);
  EXPECT_EQ(move.m_SortingOrder, 100);
  EXPECT_EQ(move.m_SortingLayerName, "interface");
  ASSERT_TRUE(play.child.wait_until("the finger to show", [&] { return hint.m_Finger->object().active_self(); }, 300));

  play.DropAt(first, play.PlaceOf(first) + engine::Vector3{3, 0, 0});
  play.child.step(60);
  EXPECT_FALSE(hint.m_Finger->object().active_self());
}

TEST(DragonFlow, AMissedDropReturnsThePieceAndOnlyItsOwnPlaceCounts) {
  DragonChild play;
  ASSERT_TRUE(play.WaitPanelShown());
  ElementScript& first = *play.Panel().m_Content.at(0);
  ElementScript& second = *play.Panel().m_Content.at(1);
  const engine::Vector3 rest = first.transform().local_position();
  for (const engine::Vector3 drop : {play.PlaceOf(first) + engine::Vector3{0.5F, 0, 0}, play.PlaceOf(second)}) {
    play.DropAt(first, drop);
    play.child.step(40);
    EXPECT_TRUE(first.object().active_self());
    EXPECT_FALSE(first.isDown);
    EXPECT_LT((first.transform().local_position() - rest).magnitude(), 1e-3F);
    EXPECT_FALSE(play.Scene().m_DragonSpriteRenderer.at(static_cast<std::size_t>(first.ID))->object().active_self());
    EXPECT_EQ(play.Scene().count, 0);
  }
}

// A piece still on its way back when a placed piece makes it shift stays
// pressable.
TEST(DragonFlow, APieceShiftedWhileReturningCanStillBePlaced) {
  DragonChild play;
  ASSERT_TRUE(play.WaitPanelShown());
  ElementScript& first = *play.Panel().m_Content.at(0);
  ElementScript& later = *play.Panel().m_Content.at(1);
  play.DropAt(later, play.PlaceOf(later) + engine::Vector3{2, 0, 0});
  play.child.step();
  ASSERT_TRUE(later.IsReturning());
  ASSERT_TRUE(play.Place(first));
  EXPECT_FALSE(later.isDown);
  EXPECT_EQ(later.m_SpriteRenderer->shared_material(), play.Scene().m_Splatter);
  play.child.step(kScroll);
  EXPECT_TRUE(play.Place(later));
}

TEST(DragonFlow, TheArrowsStopAtTheEndsAndTheLastFourKeepTheirPlaces) {
  DragonChild play;
  ASSERT_TRUE(play.WaitPanelShown());
  TopPanelScript& panel = play.Panel();
  play.child.tap(play.child.screen_point(*play.child.find("ArrowLeft")));
  EXPECT_EQ(panel.index, 0);
  for (int i = 0; i < 6; ++i) {
    play.child.tap(play.child.screen_point(*play.child.find("ArrowRight")));
    play.child.step(kScroll);
  }
  EXPECT_EQ(panel.index, 4);

  // Placing the last piece of the panel while at the last position scrolls back.
  ASSERT_TRUE(play.Place(*panel.m_Content.back()));
  EXPECT_EQ(panel.index, 3);
  EXPECT_EQ(panel.m_ContentList.size(), 7U);
  while (panel.m_ContentList.size() > 4) ASSERT_TRUE(play.Place(*panel.m_ContentList.front()));
  play.child.step(kScroll);
  std::vector<engine::Vector3> rests;
  for (const auto& piece : panel.m_ContentList) rests.push_back(piece->startLocalPosition);
  const int index = panel.index;
  ASSERT_TRUE(play.Place(*panel.m_ContentList.front()));
  EXPECT_EQ(panel.index, index);
  for (std::size_t i = 1; i < panel.m_ContentList.size(); ++i) {
    EXPECT_EQ(panel.m_ContentList[i]->startLocalPosition, rests[i]);
  }
}

TEST(DragonFlow, LeavingDuringTheFinishTakesNoPendingCallAlong) {
  DragonChild play;
  ASSERT_TRUE(play.WaitPanelShown());
  const std::vector<engine::Ref<ElementScript>> pieces = play.Panel().m_Content;
  for (const auto& piece : pieces) ASSERT_TRUE(play.Place(*piece));
  play.child.key(engine::KeyCode::Escape);
  ASSERT_TRUE(play.child.wait_for_scene("Map"));
  play.child.step(600);
  EXPECT_EQ(play.child.scene_log(), "scene: Dragon\nscene: Map\n");
  EXPECT_EQ(play.child.engine().prefs().get_int("CurrentLevel", 0), 0);
  EXPECT_TRUE(play.NoErrors());
}

TEST(DragonFlow, RandomTapsDragsAndEscapeLogNoError) {
  DragonChild play;
  ASSERT_TRUE(play.WaitPanelShown());
  test_support::PlayRandomGestures(play.child, play.At({-9, -5, 0}), play.At({9, 5, 0}), 7, 120, 5);
  play.child.key(engine::KeyCode::Escape);
  play.child.step(120);
  EXPECT_TRUE(play.NoErrors());
}

}  // namespace
