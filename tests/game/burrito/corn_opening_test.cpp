/*
 * Checks the timed opening of the corn scene and the flight of a single grain. Both tests step the
 * clock to just before and just after an expected change, so the clip lengths given to AddClip and
 * the Run steps belong together: altering one moves the moments the other checks.
 */
#include "game/burrito/corn/corn_cleaning_controller.hpp"

#include <gtest/gtest.h>

#include "burrito_fixture.hpp"
#include "game/burrito/corn/corn_grain.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace {

using Burrito::testing::BurritoTest;
using KWO::StreamGroup;
using PaintingSpriteNamespace::CalculateCorn;
using PaintingSpriteNamespace::CornGrain;

TEST_F(BurritoTest, TheCornOpeningActivatesTheCobAFifthAfterTheFirstLineAndSaysTheSecondJustAfter) {
  AddClip("br-qz-115", 1.5);
  AddClip("br-qz-117", 1);
  engine::SceneObject& root = Inactive("Corn");
  auto& corn = engine_.create_object("Cob").add_component<CalculateCorn>();
  auto& controller = engine_.create_object("Controller").add_component<CornCleaningController>();
  // Under the inactive root the controller waits until m_Corn is set; activating the root then
  // begins the opening.
  controller.object().transform().set_parent(&root.transform(), false);
  controller.m_Corn = corn.ref_as<CalculateCorn>();
  root.set_active(true);
  Run(0.05);
  EXPECT_TRUE(Playing("br-qz-115", StreamGroup::FX));
  // The first line lasts 1.5 s and the cob follows 0.2 s later, at about 1.7 s: still inactive at
  // 1.65 s, active at 1.8 s.
  Run(1.6);
  EXPECT_FALSE(corn.isActive);
  Run(0.15);
  EXPECT_TRUE(corn.isActive);
  EXPECT_FALSE(Playing("br-qz-117", StreamGroup::FX));
  Run(0.15);
  EXPECT_TRUE(Playing("br-qz-117", StreamGroup::FX));
}

TEST_F(BurritoTest, AFlyingGrainArcsIntoTheBowlSpinningAndIsFreeAgain) {
  AddClip("FlyingCorn", 0.3);
  AddClip("CollisionOfCorn", 0.3);
  engine::SceneObject& object = engine_.create_object("Grain");
  auto& renderer = object.add_component<engine::SpriteRenderer>();
  auto& grain = object.add_component<CornGrain>();
  // An idle grain is invisible; Move switches its renderer on and the landing switches it off.
  EXPECT_FALSE(renderer.enabled());
  grain.Move(3, -1, 0, 0);
  EXPECT_TRUE(grain.IsActive());
  EXPECT_TRUE(renderer.enabled());
  EXPECT_EQ(renderer.sorting_order, 21);
  EXPECT_TRUE(Playing("FlyingCorn", StreamGroup::FX));
  // Half of the one-second flight: x is midway between 0 and 3, while y stands at 1, well above
  // the landing height of -1.
  Run(0.5);
  EXPECT_NEAR(object.transform().position().y, 1, 1e-3);
  EXPECT_NEAR(object.transform().position().x, 1.5F, 1e-3);
  Run(0.05);
  // Past the midpoint the sorting order falls from 21 to 2, so the grain is drawn further back on
  // its way down.
  EXPECT_EQ(renderer.sorting_order, 2);
  EXPECT_NE(object.transform().euler_angles().z, 0);
  Run(0.5);
  EXPECT_FALSE(grain.IsActive());
  EXPECT_FALSE(renderer.enabled());
  EXPECT_TRUE(Playing("CollisionOfCorn", StreamGroup::FX));
  EXPECT_NEAR(object.transform().position().x, 3, 1e-3);
  EXPECT_NEAR(object.transform().position().y, -1, 1e-3);
}

}  // namespace
