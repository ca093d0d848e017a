/*
 * Plays the dragon-roll scene through simulated taps and drags and reads the result from the
 * scene's own objects. The fixture pairs a child that drives the engine with a helper that finds
 * the panel, the pieces and their places. Each test waits for the panel to be shown before it
 * reads a piece or its position. After that the tests place, miss or scroll pieces, or leave
 * early, and step a fixed number of frames so that movements can end before the next check.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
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
#include "support/children/rolls_play.hpp"

namespace {

using Dragon::DragonScript;
using Dragon::ElementScript;
using Dragon::TopPanelScript;

// The dragon-roll scene started by itself, played as a child: every piece
// from the panel onto its place, scrolling the strip with the arrows when
// the piece is outside the panel's window.
class DragonFlow : public ::testing::Test {
 protected:
  // play is built from child, so child has to stay first: members are initialised in this order
  // and destroyed in the reverse one.
  test_support::ScriptedChild child{{.seed = 1, .start_scene = "Dragon"}};
  rolls_testing::RollsChild play{child};
};

::testing::AssertionResult NoErrors(const test_support::ScriptedChild& child) {
  // The first record at Error or above ends the search, and its text becomes the failure message;
  // lower levels pass.
  for (const auto& record : child.log().records()) {
    if (record.level >= engine::LogLevel::Error) return ::testing::AssertionFailure() << record.message;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(DragonFlow, TheChildAssemblesTheDragonAndTheMapReturns) {
  ASSERT_TRUE(play.WaitPanelShown());
  // A set, because the order of the pieces in the panel does not matter here, only that the IDs 0
  // to 7 all occur and no other does.
  std::set<int> ids;
  for (const auto& piece : play.Panel().m_Content) {
    ids.insert(piece->ID);
    // The ID, not the slot, selects the picture: a piece in slot 0 with ID 5 must show
    // m_Sprites[5].
    EXPECT_EQ(piece->m_SpriteRenderer->sprite, play.Panel().m_Sprites.at(static_cast<std::size_t>(piece->ID)));
  }
  EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  play.PlaceEveryPiece();
  // A fatal assertion inside a helper only returns from that helper, so the test has to stop
  // itself here.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(play.DragonScene().count, 8);
  EXPECT_TRUE(play.DragonScene().dragon->object().active_self());
  for (const auto& still : play.DragonScene().dragonObjects) EXPECT_FALSE(still->active_self());
  EXPECT_EQ(play.DragonScene().dragon->state()->current(1)->animation_name(), "dragon");

  ASSERT_TRUE(child.wait_for_scene("Map", 900));
  // The run that leaves early still reads the default 0, so 3 shows that playing to the end stores
  // the level.
  EXPECT_EQ(child.engine().prefs().get_int("CurrentLevel", 0), 3);
  EXPECT_TRUE(NoErrors(child));
  EXPECT_EQ(child.scene_log(), "scene: Dragon\nscene: Map\n");
  child.keep_run("Dragon");
}

TEST_F(DragonFlow, TheHintShowsTheFirstPieceGoingToItsPlaceUntilAPieceIsPressed) {
  ASSERT_TRUE(play.WaitPanelShown());
  const Tutorial::TutorialController& hint = Tutorial::TutorialManager::Instance()->tutorial;
  const ElementScript& first = *play.DragonScene().elementScripts.at(0);
  ASSERT_EQ(hint.m_AnimationList.size(), 2U);
  const Tutorial::TutorialItem& tap = hint.m_AnimationList[0];
  const Tutorial::TutorialItem& move = hint.m_AnimationList[1];
  EXPECT_EQ(tap.m_AnimationName, Tutorial::FingerAnimations::Tap_Down);
  // The finger starts 0.3 above the piece: for a piece at (1, 2, 0) that is (1, 2.3, 0), give or
  // take 1e-4 for float rounding.
  EXPECT_LT((tap.m_StartPosition - (first.transform().position() + engine::Vector3{0, 0.3F, 0})).magnitude(), 1e-4F);
  EXPECT_EQ(tap.m_SortingLayerName, "Default");
  EXPECT_EQ(move.m_AnimationName, Tutorial::FingerAnimations::None);
  ASSERT_EQ(move.m_Path.size(), 1U);
  // The target is looked up by the piece's ID, so the hint stays right whichever piece comes
  // first.
  EXPECT_EQ(move.m_Path[0],
            play.DragonScene().whiteSprites.at(static_cast<std::size_t>(first.ID))->transform().position());
  EXPECT_EQ(move.m_Time, 2);
  EXPECT_EQ(move.m_SortingOrder, 100);
  EXPECT_EQ(move.m_SortingLayerName, "interface");
  ASSERT_TRUE(child.wait_until("the finger to show", [&] { return hint.m_Finger->object().active_self(); }, 300));

  // Three units off its place the piece is pressed but not placed, so the press alone has to hide
  // the finger.
  play.DropAt(first, play.PlaceOf(first) + engine::Vector3{3, 0, 0});
  child.step(60);
  EXPECT_FALSE(hint.m_Finger->object().active_self());
}

TEST_F(DragonFlow, AMissedDropReturnsThePieceAndOnlyItsOwnPlaceCounts) {
  ASSERT_TRUE(play.WaitPanelShown());
  ElementScript& first = *play.Panel().m_Content.at(0);
  ElementScript& second = *play.Panel().m_Content.at(1);
  const engine::Vector3 rest = first.transform().local_position();
  // Two ways to miss: half a unit beside the piece's own place, and exactly on the place of
  // another piece. The first bounds the snapping distance, the second shows that the place must
  // match the piece.
  for (const engine::Vector3 drop : {play.PlaceOf(first) + engine::Vector3{0.5F, 0, 0}, play.PlaceOf(second)}) {
    play.DropAt(first, drop);
    child.step(40);
    EXPECT_TRUE(first.object().active_self());
    EXPECT_FALSE(first.isDown);
    EXPECT_LT((first.transform().local_position() - rest).magnitude(), 1e-3F);
    EXPECT_FALSE(play.DragonScene().m_DragonSpriteRenderer.at(static_cast<std::size_t>(first.ID))->object().active_self());
    EXPECT_EQ(play.DragonScene().count, 0);
  }
}

// A piece still on its way back when a placed piece makes it shift stays
// pressable.
TEST_F(DragonFlow, APieceShiftedWhileReturningCanStillBePlaced) {
  ASSERT_TRUE(play.WaitPanelShown());
  ElementScript& first = *play.Panel().m_Content.at(0);
  ElementScript& later = *play.Panel().m_Content.at(1);
  // The miss sends this piece on its way back, and a single step leaves it there, which the next
  // assertion confirms before the other piece is placed.
  play.DropAt(later, play.PlaceOf(later) + engine::Vector3{2, 0, 0});
  child.step();
  ASSERT_TRUE(later.IsReturning());
  ASSERT_TRUE(play.Place(first));
  EXPECT_FALSE(later.isDown);
  EXPECT_EQ(later.m_SpriteRenderer->shared_material(), play.DragonScene().m_Splatter);
  // Lets the shift of the panel end, so that the piece is picked up from a settled position.
  child.step(rolls_testing::kScrollFrames);
  EXPECT_TRUE(play.Place(later));
}

TEST_F(DragonFlow, TheArrowsStopAtTheEndsAndTheLastFourKeepTheirPlaces) {
  ASSERT_TRUE(play.WaitPanelShown());
  TopPanelScript& panel = play.Panel();
  child.tap(child.screen_point(*child.find("ArrowLeft")));
  EXPECT_EQ(panel.index, 0);
  // Two taps more than the four positions to the right, so the last ones must leave the index at
  // 4.
  for (int i = 0; i < 6; ++i) {
    child.tap(child.screen_point(*child.find("ArrowRight")));
    child.step(rolls_testing::kScrollFrames);
  }
  EXPECT_EQ(panel.index, 4);

  // Placing the last piece of the panel while at the last position scrolls back.
  ASSERT_TRUE(play.Place(*panel.m_Content.back()));
  // The end moves with the number of pieces: index 4 with eight, index 3 with seven.
  EXPECT_EQ(panel.index, 3);
  EXPECT_EQ(panel.m_ContentList.size(), 7U);
  while (panel.m_ContentList.size() > 4) ASSERT_TRUE(play.Place(*panel.m_ContentList.front()));
  child.step(rolls_testing::kScrollFrames);
  // Taken after the scroll has ended and before the next placement, as the reference for the
  // comparison below.
  std::vector<engine::Vector3> rests;
  for (const auto& piece : panel.m_ContentList) rests.push_back(piece->startLocalPosition);
  const int index = panel.index;
  ASSERT_TRUE(play.Place(*panel.m_ContentList.front()));
  EXPECT_EQ(panel.index, index);
  // Slot 0 held the piece just placed, so the comparison starts at 1; the other slots must keep
  // the rest positions they had.
  for (std::size_t i = 1; i < panel.m_ContentList.size(); ++i) {
    EXPECT_EQ(panel.m_ContentList[i]->startLocalPosition, rests[i]);
  }
}

TEST_F(DragonFlow, LeavingDuringTheFinishTakesNoPendingCallAlong) {
  ASSERT_TRUE(play.WaitPanelShown());
  play.PlaceEveryPiece();
  ASSERT_FALSE(HasFatalFailure());
  child.key(engine::KeyCode::Escape);
  ASSERT_TRUE(child.wait_for_scene("Map"));
  // Gives a delayed call left over from the finish time to come due. It would show as another
  // scene in the log, a stored level or an error.
  child.step(600);
  EXPECT_EQ(child.scene_log(), "scene: Dragon\nscene: Map\n");
  EXPECT_EQ(child.engine().prefs().get_int("CurrentLevel", 0), 0);
  EXPECT_TRUE(NoErrors(child));
}

TEST_F(DragonFlow, RandomTapsDragsAndEscapeLogNoError) {
  ASSERT_TRUE(play.WaitPanelShown());
  test_support::PlayRandomGestures(child, play.At({-9, -5, 0}), play.At({9, 5, 0}), 7, 120, 5);
  // Escape and the steps after it also bring errors from leaving the scene into the log, whatever
  // state the gestures left behind.
  child.key(engine::KeyCode::Escape);
  child.step(120);
  EXPECT_TRUE(NoErrors(child));
}

}  // namespace
