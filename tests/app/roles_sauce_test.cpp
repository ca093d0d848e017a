/*
 * Plays the sauce bottle of the loaded rice-roll scene by hand: each test places the spout
 * relative to the plate, sends pointer events straight to the script and steps frames. The fixture
 * opens the bottle outside the tutorial, and its helpers read back the stream object and the rice
 * brush flag. A pour passes through a pick-up, a range check, a delayed start and a running timer,
 * so the tests differ mainly in when the spout moves or the pointer lifts.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "game/rolls/items/sauce_script.hpp"
#include "game/rolls/items/rice_manager.hpp"
#include "roles_scene_fixture.hpp"

namespace {

using app_testing::RolesScene;

// The bottle of the shipped scene, opened, on the table view.
class RolesSauce : public RolesScene {
 protected:
  RolesSauce() {
    ShowTable();
    Controller().isTutorial = false;
    sauce.Activate();
  }
  // Puts the spout `offset` to the right of the plate's centre.
  void SpoutAt(float offset) {
    const engine::Vector3 spout = sauce.m_SauceTransform->local_position();
    // The bottle itself is moved, so the spout's local offset is subtracted first. That lands the
    // spout on the plate only while the bottle is neither turned nor scaled.
    sauce.transform().set_position(sauce.m_PlateTransform->position() - spout + engine::Vector3{offset, 0, 0});
  }
  // Picks the bottle up away from the plate and waits for the pick-up to end.
  void PickUp() {
    SpoutAt(3);
    sauce.on_pointer_down();
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(StepUntil([&] { return !sauce.isTake2; }, 1));
  }
  bool Stream() const { return sauce.m_Particle->object().active_self(); }
  bool Brush() { return Controller().m_RiceManager->isActive; }

  // Bound after the base constructor has loaded the scene and before the constructor body uses it.
  SauceScript& sauce = Script<SauceScript>("Sauce");
};

TEST_F(RolesSauce, TheSpoutPoursOnlyCloserThanItsRange) {
  struct Case {
    float offset;
    bool pours;
  };
  // The range is exclusive: a spout exactly kRange away stays dry, and 0.01 closer pours.
  for (const Case c : {Case{SauceScript::kRange, false}, Case{SauceScript::kRange - 0.01F, true}}) {
    SCOPED_TRACE(c.offset);
    PickUp();
    SpoutAt(c.offset);
    // 20 frames are a third of a second, longer than the 0.25 s wait before the stream starts.
    Step(20);
    EXPECT_EQ(sauce.isSauce, c.pours);
    EXPECT_EQ(Stream(), c.pours);
    EXPECT_EQ(Brush(), c.pours);
    EXPECT_EQ(Playing("fx-16"), c.pours);
    sauce.on_pointer_up();
    EXPECT_FALSE(Brush());
    Step(40);
  }
}

TEST_F(RolesSauce, OverThePlateDuringThePickUpItPoursFromTheFirstFrameAfterIt) {
  SpoutAt(0);
  sauce.on_pointer_down();
  Step(5);
  EXPECT_FALSE(sauce.isSauce);
  ASSERT_TRUE(StepUntil([&] { return !sauce.isTake2; }, 1));
  EXPECT_FALSE(sauce.isSauce);  // the completion comes after this frame's update
  Step();
  EXPECT_TRUE(sauce.isSauce);
  EXPECT_FALSE(Stream());
  // isSauce turns on at once, but the stream and the brush follow only after the 0.25 s delay.
  ASSERT_TRUE(StepUntil([&] { return Stream(); }, 0.3));
  EXPECT_TRUE(Brush());
}

TEST_F(RolesSauce, AReleaseBeforeTheDelayedStartCancelsIt) {
  PickUp();
  SpoutAt(0);
  Step(5);
  // 5 frames are about 0.08 s, so the start is still pending when the pointer lifts.
  ASSERT_TRUE(sauce.isSauce);
  sauce.on_pointer_up();
  // Half a second goes well past the moment the start was due.
  Step(30);
  EXPECT_FALSE(Stream());
  EXPECT_FALSE(Brush());
  EXPECT_FALSE(Playing("fx-16"));
  EXPECT_FALSE(sauce.isDown);
  EXPECT_EQ(sauce.m_NowTime, 0);
  // The order stays raised after a release.
  EXPECT_EQ(sauce.m_SauceRenderer->sorting_order, SauceScript::kHeldOrder);
}

TEST_F(RolesSauce, LeavingBeforeTheDelayedStartLetsItFireOnceAndUndoesItNextFrame) {
  PickUp();
  SpoutAt(0);
  Step(5);
  // Moving away does not cancel the pending start, unlike a release: it still fires, and the next
  // frame's range check stops it.
  SpoutAt(3);
  ASSERT_TRUE(StepUntil([&] { return Stream(); }, 0.3));
  EXPECT_TRUE(Brush());
  Step();
  EXPECT_FALSE(Stream());
  EXPECT_FALSE(Brush());
  EXPECT_FALSE(Playing("fx-16"));
  EXPECT_FALSE(sauce.isSauce);
  Step(30);
  EXPECT_FALSE(Stream());
}

TEST_F(RolesSauce, PouringTimeCountsWhileTheStreamRunsCarriesOverAndFinishesTheStep) {
  PickUp();
  SpoutAt(0);
  Step(60);  // 0.25 s wait, then 0.75 s of stream
  EXPECT_NEAR(sauce.m_NowTime, 0.75F, 2 * kDt);
  EXPECT_NEAR(sauce.m_Sauce->color.a, sauce.m_NowTime / sauce.m_FinishTime, 1e-5F);
  sauce.on_pointer_up();
  const float poured = sauce.m_NowTime;
  Step(60);
  EXPECT_EQ(sauce.m_NowTime, poured);
  PickUp();
  EXPECT_EQ(sauce.m_NowTime, poured);
  SpoutAt(0);
  // About 4.25 s of pouring remain plus the 0.25 s delay, so 4.5 s fit within the limit.
  ASSERT_TRUE(StepUntil([&] { return !sauce.isActive; }, 5.5));
  EXPECT_NEAR(sauce.m_NowTime, 5, 2 * kDt);
  EXPECT_GT(sauce.m_SauceSmall->color.a, 0.99F);
  EXPECT_FALSE(Stream());
  EXPECT_FALSE(Brush());
  EXPECT_TRUE(Controller().m_CompleteStage.at(1)->active_self());
  Step(40);
  EXPECT_LT((sauce.transform().position() - sauce.m_StartPosition).magnitude(), 1e-3F);
  EXPECT_FALSE(Playing("fx-16"));
}

TEST_F(RolesSauce, OnlyTheTutorialPartShowsTheHintAndItsPulse) {
  EXPECT_FALSE(sauce.m_SampleSauceSpriteRenderer->object().active_self());
  // The fixture has already activated the bottle without the tutorial, so the flag is cleared
  // before activating it again.
  sauce.isActive = false;
  Controller().isTutorial = true;
  sauce.Activate();
  ASSERT_TRUE(sauce.m_SampleSauceSpriteRenderer->object().active_self());
  Step(45);  // up to full in 0.5 s, then halfway down
  EXPECT_LT(sauce.m_SampleSauceSpriteRenderer->color.a, 0.95F);
  EXPECT_GT(sauce.m_SampleSauceSpriteRenderer->color.a, SauceScript::kPulseLow + 0.05F);
  // 60 frames in all make 1 s, one full rise and fall, which ends at the low point.
  Step(15);
  EXPECT_NEAR(sauce.m_SampleSauceSpriteRenderer->color.a, SauceScript::kPulseLow, 0.05F);
}

}  // namespace
