/*
 * Checks the last part of the hub, from tapping the fried-meat bowl through three folds to the
 * finished burrito. The tests open the hub with stored progress 6, tap the bowl to arm the
 * tortilla, then call its on_pointer_down once per fold. Waits are matched to the fixture's
 * one-second voice lines and to the animation lengths it gives the folding skeleton.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/preference_store.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "hub_fixture.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace {

using Burrito::testing::HubTest;
using KWO::StreamGroup;
namespace sk = engine::skeleton;

class FoldingTest : public HubTest {
 protected:
  // The hub opened on the fried meat.
  void OpenOnTheMeat() {
    // The progress has to be stored before Open, since the hub picks its starting part as it
    // wakes.
    Store(6);
    Open();
    Run(0.3);
  }
  // The bowl tapped and the first fold armed.
  void ArmTheFolds() {
    OpenOnTheMeat();
    meatBowl.on_pointer_down();
    // The tortilla becomes active between 1.15 and 1.25 s after the tap, once the bowl's
    // one-second line is over.
    Run(1.25);
  }
  bool MarkerShown(int index) { return folding.m_SplashMask.at(index)->object().active_self(); }
  sk::SkeletonAnimation& foldingSkeleton() { return *foldingObject.get_component<sk::SkeletonAnimation>(); }
};

TEST_F(FoldingTest, TheFoldingTortillaIsPreparedAtCreationAndStaysShownOnceTheLastPartShowsIt) {
  OpenOnTheMeat();
  EXPECT_TRUE(foldingObject.active_self());
  // The three durations equal the lengths of animations "2", "3" and "4" in the fixture's
  // skeleton.
  EXPECT_FLOAT_EQ(folding.m_Duration2, 0.8F);
  EXPECT_FLOAT_EQ(folding.m_Duration3, 0.8F);
  EXPECT_FLOAT_EQ(folding.m_Duration4, 1);
  EXPECT_EQ(TrackAnimation(foldingSkeleton(), 0), "1_Idle");
  EXPECT_FALSE(meat.object().active_self());
  EXPECT_FALSE(stack.tortillias[0]->active_self());
  EXPECT_TRUE(meatBowl.isActive);
}

TEST_F(FoldingTest, TheBowlIgnoresTapsWhilePausedAndArmsTheFirstFoldAfterItsLine) {
  OpenOnTheMeat();
  KWO::PauseManager::SetPause(true);
  // A tap during the pause must not use up the bowl: it stays active, and the same tap works once
  // the pause ends.
  meatBowl.on_pointer_down();
  KWO::PauseManager::SetPause(false);
  EXPECT_TRUE(meatBowl.isActive);
  meatBowl.on_pointer_down();
  EXPECT_FALSE(meatBowl.isActive);
  EXPECT_TRUE(Playing("br-qz-149", StreamGroup::FX));
  EXPECT_EQ(meatBowl.corns[0]->parent(), &filling.transform());
  Run(1.15);
  EXPECT_FALSE(folding.isActive);
  Run(0.1);
  EXPECT_TRUE(folding.isActive);
  EXPECT_TRUE(Playing("br-qz-150", StreamGroup::FX));
  EXPECT_TRUE(MarkerShown(0));
}

TEST_F(FoldingTest, ThreeFoldsPlayTheirAnimationsSlideTheMasksAndFinishTheBurrito) {
  ArmTheFolds();
  struct Fold {
    const char* animation;
    const char* idle;
    float seconds;
  };
  const Fold folds[] = {{"2", "2_Idle", 0.8F}, {"3", "3_Idle", 0.8F}, {"4", "4_Idle", 1}};
  for (int stage = 0; stage < 3; ++stage) {
    SCOPED_TRACE(stage);
    KWO::PauseManager::SetPause(true);  // the tortilla takes taps while paused
    folding.on_pointer_down();
    KWO::PauseManager::SetPause(false);
    EXPECT_EQ(TrackAnimation(foldingSkeleton(), 0), folds[stage].animation);
    // The collider is off while a fold plays and comes back with the next marker, so a fold starts
    // from a finished one.
    EXPECT_FALSE(folding.m_Collider->enabled());
    EXPECT_FALSE(MarkerShown(stage));
    EXPECT_EQ(folding.stage, stage + 1);
    // The extra 0.05 s carries the clock past the end of the fold, where the idle loop takes over.
    Run(folds[stage].seconds + 0.05);
    EXPECT_EQ(TrackAnimation(foldingSkeleton(), 0), folds[stage].idle);
    if (stage < 2) {
      EXPECT_TRUE(folding.m_Collider->enabled());
      EXPECT_TRUE(MarkerShown(stage + 1));
    }
  }
  // The fixture starts the masks 5 units out; the folds bring them to these resting places.
  EXPECT_NEAR(folding.m_BottomIngradientMask->local_position().y, -3.71F, 1e-3);
  EXPECT_NEAR(folding.m_LeftIngradientMask->local_position().x, -2.55F, 1e-3);
  EXPECT_NEAR(folding.m_RightIngradientMask->local_position().x, 2.55F, 1e-3);
  EXPECT_FALSE(folding.isActive);
  EXPECT_FALSE(folding.m_Collider->enabled());
  EXPECT_TRUE(Playing("br-qz-151", StreamGroup::FX));
  // The closing line lasts 1 s; after it the hub ends, clearing the progress and setting the
  // cooked flag.
  Run(1.3);
  EXPECT_FALSE(engine_.prefs().has_key(Cooking::kProgressKey));
  EXPECT_EQ(engine_.prefs().get_int(Cooking::kCookedKey), 1);
}

TEST_F(FoldingTest, TheBottomMaskStartsJustBelowItsRestAndTheLeftOneSlidesForHalfTheLastFold) {
  ArmTheFolds();
  folding.on_pointer_down();
  // The first tap moves the mask at once from the fixture's -5 to 0.05 below its rest at -3.71,
  // leaving only a short slide.
  EXPECT_NEAR(folding.m_BottomIngradientMask->local_position().y, -3.76F, 1e-4);
  Run(0.85);
  folding.on_pointer_down();
  // The slide takes half of the last fold's 1 s, so it is over at 0.55 s although this second fold
  // plays for 0.8 s.
  Run(0.55);
  EXPECT_NEAR(folding.m_LeftIngradientMask->local_position().x, -2.55F, 1e-3);
}

}  // namespace
