/*
 * Requests tap, swipe and drag hints from a TutorialHandler and checks when fingers appear and
 * which hint holds them. Show calls wait out a delay before a finger is taken, Play calls start at
 * once, and StopTutorial ends the latest hint or cancels a pending one. Fingers live in the state
 * shared through FingerManager, which the fixture initialises before it adds the handler.
 */
#include "game/shell/tutorials/tutorial_handler.hpp"

#include <gtest/gtest.h>

#include "finger_fixture.hpp"
#include "game/shell/tutorials/drag.hpp"
#include "game/shell/tutorials/swipe.hpp"

namespace KWO::testing {
namespace {

using namespace KWO_Tutorials;
using engine::Vector3;

class TutorialHandlerTest : public FingerTest {
 protected:
  TutorialHandlerTest() {
    FingerManager::Init();
    handler_ = &engine_.create_object("hints").add_component<TutorialHandler>();
  }
  // Fingers shown now.
  int Shown() const {
    int shown = 0;
    // Empty entries are skipped before the pointer is followed, and hidden fingers stay in the
    // list without being counted.
    for (const auto& finger : FingerManager::StateOf().fingerList)
      shown += finger && finger->object().active_self();
    return shown;
  }

  TutorialHandler* handler_ = nullptr;
};

TEST_F(TutorialHandlerTest, AHintStoppedBeforeItsDelayNeverShows) {
  handler_->ShowTapTutorial(Vector3(1, 1, 0), 3);
  Run(2);
  handler_->StopTutorial();
  Run(3);
  EXPECT_TRUE(FingerManager::StateOf().fingerList.empty());
  EXPECT_EQ(handler_->_fingerTapTutorial, nullptr);
}

TEST_F(TutorialHandlerTest, TheDelayRunsOnUnscaledTime) {
  // With scaled time frozen the 3 s delay still passes: hidden at 2.9 s, shown at 3.1 s.
  engine_.time().set_time_scale(0);
  handler_->ShowTapTutorial(Vector3(1, 1, 0), 3);
  Run(2.9);
  EXPECT_EQ(Shown(), 0);
  Run(0.2);
  ASSERT_NE(handler_->_fingerTapTutorial, nullptr);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(handler_->_fingerTapTutorial->finger->transform().position(), Vector3(1, 1, 0));
}

TEST_F(TutorialHandlerTest, ALaterRequestReplacesAPendingOne) {
  handler_->ShowSwipeTutorial(Vector3(0, 0, 0), Vector3(3, 0, 0), 2);
  Run(1);
  handler_->ShowSwipeTutorial(Vector3(0, 0, 0), Directions::Up, 2);
  // The first request was due at 2 s, the second at 1 + 2 = 3 s. Nothing at 2.9 s shows that the
  // first was dropped, and one finger at 3.1 s is the second.
  Run(1.9);
  EXPECT_EQ(Shown(), 0);
  Run(0.2);
  EXPECT_EQ(Shown(), 1);
  Run(3);
  EXPECT_EQ(FingerManager::StateOf().fingerList.size(), 1U);
  auto swipe = std::dynamic_pointer_cast<Swipe>(handler_->_fingerTapTutorial->firstPrimitive);
  ASSERT_NE(swipe, nullptr);
  // A swipe given by direction also ends up as a position swipe.
  EXPECT_EQ(swipe->swipeType, Swipe::SwipeType::Position);
  EXPECT_EQ(swipe->loops, -1);
}

TEST_F(TutorialHandlerTest, ADragBetweenTransformsReadsThemWhenTheHintStarts) {
  engine::Transform& from = Marker("from", Vector3(0, 0, 0));
  engine::Transform& to = Marker("to", Vector3(1, 0, 0));
  handler_->ShowDragTutorial(from.ref_as<engine::Transform>(), to.ref_as<engine::Transform>(), 1, 1);
  // Both transforms move after the request and before its 1 s delay ends, so the drag must hold
  // the new positions.
  from.set_position(Vector3(-2, 1, 0));
  to.set_position(Vector3(2, 1, 0));
  Run(1.05);
  ASSERT_NE(handler_->_fingerTapTutorial, nullptr);
  auto drag = std::dynamic_pointer_cast<Drag>(handler_->_fingerTapTutorial->firstPrimitive);
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->positions, (std::vector<Vector3>{{-2, 1, 0}, {2, 1, 0}}));
}

TEST_F(TutorialHandlerTest, APendingHintDiesWithTheScene) {
  handler_->ShowTapTutorial(Vector3(1, 1, 0), 1);
  // The log is emptied so that the counts below cover just the scene change and the time after it.
  log_.clear();
  Load("MainMenu");
  Run(2);
  EXPECT_TRUE(FingerManager::StateOf().fingerList.empty());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 0U);
}

TEST_F(TutorialHandlerTest, ANewHintLeavesTheShowingOneOnItsFinger) {
  handler_->PlayTapTutorial(Vector3(1, 1, 0));
  const auto first = handler_->_fingerTapTutorial;
  handler_->PlayDragTutorial(Vector3(0, 0, 0), Vector3(2, 0, 0), 1);
  EXPECT_NE(handler_->_fingerTapTutorial, first);
  Run(1);
  EXPECT_EQ(Shown(), 2);
  // Stops the drag, the hint the handler now points to. The earlier tap keeps its finger, which
  // therefore still counts as taken.
  handler_->StopTutorial();
  EXPECT_EQ(Shown(), 1);
  EXPECT_FALSE(first->finger->isAvaliable());
}

}  // namespace
}  // namespace KWO::testing
