/*
 * Checks where ingredient pieces land when a bowl is emptied onto the filling. The first tests
 * call the target function alone with seeded generators; the others tap bowls in the hub scene, or
 * resume it, and read the movers' places, parent and drawing settings.
 */
#include "game/burrito/ingredients/piece_spread.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.hpp"
#include "hub_fixture.hpp"

namespace {

using Burrito::testing::HubTest;
using KWO::StreamGroup;

TEST(SpreadTargets, PieceJLandsAtJOverNOfTheWayScatteredWithinItsBounds) {
  struct Case {
    float radius;
    int n;
  };
  // With n = 8 and radius 0.5, piece 4 belongs at 10 * 4 / 8 = 5 and may land from 4.5 to 5.5.
  // Sideways the bound is 1.3 wider than the radius, so radius 0 still allows scatter in x.
  for (const Case& c : {Case{0, 5}, Case{0.5F, 8}, Case{1, 10}}) {
    engine::Random random;
    random.seed(1);
    const std::vector<engine::Vector2> targets = Cooking::SpreadTargets(random, {0, 0, 0}, {0, 10, 0}, c.n, c.radius);
    ASSERT_EQ(static_cast<int>(targets.size()), c.n);
    for (int j = 0; j < c.n; ++j) {
      const float along = 10.0F * static_cast<float>(j) / static_cast<float>(c.n);
      EXPECT_LE(std::abs(targets[j].y - along), c.radius + 1e-5F) << j;
      EXPECT_LE(std::abs(targets[j].x), c.radius + 1.3F + 1e-5F) << j;
    }
    // The last piece stops one step short of the end before scatter: for n = 5 and radius 0 that
    // is 10 - 2 = 8.
    EXPECT_LT(targets.back().y, 10 - 10.0F / static_cast<float>(c.n) + c.radius + 1e-4F);
  }
}

TEST(SpreadTargets, TheSameSeedGivesTheSameTargets) {
  // Two generators are used because a second call on the same one would go on from where the first
  // left its sequence.
  engine::Random first;
  engine::Random second;
  first.seed(3);
  second.seed(3);
  const auto a = Cooking::SpreadTargets(first, {-2, 0, 0}, {2, 0, 0}, 6, 1);
  const auto b = Cooking::SpreadTargets(second, {-2, 0, 0}, {2, 0, 0}, 6, 1);
  for (std::size_t j = 0; j < a.size(); ++j) {
    EXPECT_FLOAT_EQ(a[j].x, b[j].x);
    EXPECT_FLOAT_EQ(a[j].y, b[j].y);
  }
}

TEST_F(HubTest, TheCornBowlSpreadsItsPiecesAndSendsTheChildToSliceTheVegetables) {
  Store(4);
  Open();
  Run(2.3);
  ASSERT_TRUE(corn.executable);
  Tap(corn);
  EXPECT_FALSE(corn.executable);
  EXPECT_TRUE(Playing("br-qz-120", StreamGroup::FX));
  // No time has passed since the tap, so the new parent and the drawing order must be set before
  // the flight, not on landing.
  for (const auto& mover : corn.ingredientMoves) {
    EXPECT_EQ(mover->transform().parent(), &filling.transform());
    EXPECT_EQ(mover->SpriteIngredient()->sorting_order, 300);
    EXPECT_EQ(mover->SpriteIngredient()->mask_interaction, engine::MaskInteraction::VisibleOutsideMask);
  }
  Run(1.1);
  EXPECT_NEAR(corn.ingredientMoves[0]->transform().position().y, 0, 1 + 1e-3);
}

TEST_F(HubTest, PiecesThatStartUpFirstRiseToTheLiftPoint) {
  beans._isStartMoveUp = true;
  Open();
  beans.Activate();
  Tap(beans);
  Run(0.2);
  // The lift point is measured from the bowl's own height, 1.4 above it, and not from the filling.
  const float lift = beans.transform().position().y + 1.4F;
  EXPECT_NEAR(beans.ingredientMoves[0]->transform().position().y, lift, 1e-3);
  EXPECT_TRUE(Playing("br-qz-108", StreamGroup::FX));
}

TEST_F(HubTest, AResumePlacesThePiecesStraightAndAShortMoverListIsAnError) {
  Open();
  beans.ActiveIngredients();
  Run(0.15);
  EXPECT_NEAR(beans.ingredientMoves[0]->transform().position().z, 0, 1e-4);
  EXPECT_EQ(beans.ingredientMoves[0]->transform().parent(), &filling.transform());
  // One mover fewer than the call needs must end in an exception.
  vegetables.ingredientMoves.pop_back();
  EXPECT_ANY_THROW(vegetables.ActiveIngredients());
}

}  // namespace
