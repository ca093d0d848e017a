/*
 * Checks how one piece hops to a target under the frame steps of the fixture. The tests create a
 * piece, start a move, advance time with Run and compare the transform and the shared call counter
 * on both sides of each deadline.
 */
#include "game/burrito/ingredients/ingredient_movement_handler.hpp"

#include <gtest/gtest.h>

#include "burrito_fixture.hpp"
#include "engine/core/transform.hpp"

namespace {

using Burrito::testing::BurritoTest;

class HopTest : public BurritoTest {
 protected:
  IngredientMovementHandler& Piece(engine::Vector3 at) {
    IngredientMovementHandler& piece = Add<IngredientMovementHandler>("Piece");
    piece.transform().set_position(at);
    return piece;
  }
  int calls = 0;
};

TEST_F(HopTest, RisesToThePeakAboveTheTargetAndCallsBackOnceAtTheFallsEnd) {
  IngredientMovementHandler& piece = Piece({0, 0, 5});
  piece.Move({2, -1}, [this] { ++calls; });
  Run(0.5);
  // Halfway through the 1 s hop, x is midway from 0 to 2 and y is at 3, four units above the
  // target's -1.
  EXPECT_NEAR(piece.transform().position().y, 3, 1e-3);
  EXPECT_NEAR(piece.transform().position().x, 1, 1e-3);
  Run(0.45);
  EXPECT_EQ(calls, 0);
  Run(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(piece.transform().position().x, 2, 1e-4);
  EXPECT_NEAR(piece.transform().position().y, -1, 1e-4);
  EXPECT_FLOAT_EQ(piece.transform().position().z, 5);
  Run(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(HopTest, AStartAboveThePeakOnlyFalls) {
  IngredientMovementHandler& piece = Piece({0, 10, 0});
  piece.Move({0, 0});
  float last = 10;
  for (int frame = 0; frame < 20; ++frame) {
    Run(0.05);
    EXPECT_LE(piece.transform().position().y, last + 1e-5) << "frame " << frame;
    last = piece.transform().position().y;
  }
  EXPECT_NEAR(last, 0, 1e-4);
}

TEST_F(HopTest, WithAStartPositionLevelsFirstAndLastsOnePointTwoSeconds) {
  IngredientMovementHandler& piece = Piece({1, 0, 3});
  piece.Move({4, 0}, {-7, 2}, [this] { ++calls; });
  Run(0.2);
  EXPECT_NEAR(piece.transform().position().y, 2, 1e-4);
  // Of the start position {-7, 2} just the height is used: y has reached 2 while x is still 1.
  EXPECT_FLOAT_EQ(piece.transform().position().x, 1);
  Run(0.95);
  EXPECT_EQ(calls, 0);
  Run(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(piece.transform().position().x, 4, 1e-4);
  EXPECT_FLOAT_EQ(piece.transform().position().z, 3);
}

TEST_F(HopTest, OnlyTheStraightMoveWritesZ) {
  IngredientMovementHandler& piece = Piece({0, 0, 5});
  piece.StartMove({3, 2}, [this] { ++calls; });
  Run(0.1);
  EXPECT_EQ(calls, 1);
  const engine::Vector3 at = piece.transform().position();
  EXPECT_NEAR(at.x, 3, 1e-4);
  EXPECT_NEAR(at.y, 2, 1e-4);
  // The target has two coordinates, yet z goes from 5 to 0, whereas both hops keep it.
  EXPECT_NEAR(at.z, 0, 1e-4);
}

TEST_F(HopTest, AHopDiesWithItsPiece) {
  IngredientMovementHandler& piece = Piece({0, 0, 0});
  piece.Move({1, 1}, [this] { ++calls; });
  Run(0.3);
  engine_.destroy(piece.object());
  // Runs well past the 1 s end, so a surviving hop would have called back.
  Run(1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
