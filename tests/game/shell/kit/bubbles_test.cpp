/*
 * Follows bubbles through their cycle: queued and inactive, sent up by the controller, popped or
 * stopped by the top trigger, then put back at the start and queued again. The controller holds
 * the queue and the gap timer, and a bubble handles its own touch and trigger. A fixture frame
 * lasts 0.1 s, so the step counts below stand for tenths of a second.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/transform.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/shell/kit/bubbles.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

// A controller (with the top trigger) over three bubbles at rest below it.
class BubblesTest : public ShellTest {
 protected:
  // The bubbles are built before the controller is added and activated, so its first frame finds
  // all three as children and queues them in that order.
  BubblesTest() {
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& bubble = engine_.create_object("Bubble" + std::to_string(i), &root_.transform());
      bubble.transform().set_position({static_cast<float>(i), -3, 0});
      bubble.add_component<engine::SpriteRenderer>();
      bubbles_.push_back(&bubble.add_component<BubbleFly>());
      bubble.set_active(false);
    }
    controller_ = &root_.add_component<BubbleController>();
    root_.set_active(true);
    Step();
  }
  int ActiveCount() const {
    int count = 0;
    for (const auto* bubble : bubbles_) count += bubble->object().active_self() ? 1 : 0;
    return count;
  }

  // Declared first because the constructor body parents the bubbles to it.
  engine::SceneObject& root_ = Inactive("Bubbles");
  std::vector<BubbleFly*> bubbles_;
  BubbleController* controller_ = nullptr;
};

TEST_F(BubblesTest, BubblesLeaveOneByOneAtRandomGapsOnceActive) {
  EXPECT_EQ(controller_->bubbleStack.size(), 3U);
  Step(5);
  EXPECT_EQ(ActiveCount(), 0) << "nothing before isActive";
  controller_->isActive = true;
  Step();
  EXPECT_EQ(ActiveCount(), 1);
  EXPECT_TRUE(bubbles_[0]->object().active_self()) << "in child order";
  EXPECT_GE(controller_->resetTime, BubbleController::kMinGap);
  EXPECT_LE(controller_->resetTime, BubbleController::kMaxGap);
  // Six frames are 0.6 s, just short of the smallest gap, so a second bubble here would mean the
  // gap was cut short.
  Step(6);
  EXPECT_EQ(ActiveCount(), 1) << "the shortest gap is 0.63 s";
  Step(50);
  EXPECT_EQ(ActiveCount(), 3);
  // The timer is set again only when a bubble leaves. With none queued it runs below zero and
  // stays there.
  Step(30);
  EXPECT_LT(controller_->resetTime, 0) << "left negative with an empty queue";
}

TEST_F(BubblesTest, APoppedBubbleResetsHalfASecondLaterAndIsQueuedAgain) {
  controller_->isActive = true;
  Step();
  BubbleFly& bubble = *bubbles_[0];
  // Gives the newly activated bubble a frame of its own before it is touched.
  Step();
  bubble.transform().set_position({0, 2, 0});
  bubble.on_pointer_down();
  EXPECT_FALSE(bubble.sr->enabled());
  // The sprite hides at once but the object stays active for 0.5 s: after 0.4 s it is still there,
  // after 0.6 s it has been reset.
  Step(4);
  EXPECT_TRUE(bubble.object().active_self());
  Step(2);
  EXPECT_FALSE(bubble.object().active_self()) << "deactivated and queued by the controller";
  EXPECT_TRUE(bubble.sr->enabled());
  EXPECT_EQ(bubble.transform().position(), engine::Vector3(0, -3, 0));
  // It rejoins at the back, behind bubbles that have not flown yet.
  EXPECT_EQ(controller_->bubbleStack.back().get(), &bubble.object());
}

TEST_F(BubblesTest, TouchingABubbleWhilePausedDoesNothing) {
  controller_->isActive = true;
  Step(2);
  PauseManager::SetPause(true);
  // A touch that counted would hide the sprite immediately. The frames after it also rule out a
  // delayed reset.
  bubbles_[0]->on_pointer_down();
  Step(10);
  EXPECT_TRUE(bubbles_[0]->sr->enabled());
  EXPECT_TRUE(bubbles_[0]->object().active_self());
}

TEST_F(BubblesTest, ReachingTheParentsTriggerResetsTheBubble) {
  // The collider sits on the bubbles' parent, which is what marks it as the top.
  auto& top = root_.add_component<engine::CircleCollider2D>();
  controller_->isActive = true;
  Step(2);
  BubbleFly& bubble = *bubbles_[0];
  bubble.transform().set_position({0, 4, 0});
  // Called directly, without physics. The reset happens within the call, with none of the delay
  // that follows a pop.
  bubble.on_trigger_enter_2d(top.ref_as<engine::Collider2D>());
  EXPECT_EQ(bubble.transform().position(), engine::Vector3(0, -3, 0));
  EXPECT_FALSE(bubble.object().active_self());
}

}  // namespace
}  // namespace KWO::testing
