/*
 * Checks the rice plate, its clumps and the paddle that stirs them. The plate runs a brush that
 * changes the clumps' texture bytes, and then mixes: colours blend with progress while clumps near
 * the paddle's tip are pushed round. The paddle drives the mixing from its tip's distance to the
 * plate; a release stops it, and the end of its path sends it back. The cases step the engine and
 * compare bytes, colours and positions before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/transform.hpp"
#include "game/rolls/items/kitchen_van_script.hpp"
#include "game/rolls/items/rice_item.hpp"
#include "game/rolls/items/rice_manager.hpp"
#include "game/rolls/path/path_follower.hpp"
#include "roles_scene_fixture.hpp"
#include "tween/tw.hpp"

namespace {

using app_testing::RolesScene;

// The rice plate of the shipped scene with its clumps, on the table view.
class RolesRice : public RolesScene {
 protected:
  // Runs after the members below are initialised, so the tutorial is switched off with the table
  // already shown.
  RolesRice() { Controller().isTutorial = false; }
  // The table shown first, so that the plate has started.
  RiceManager& Shown() {
    ShowTable();
    return *RiceManager::Instance();
  }
  RiceItem& Clump(int index) { return *rice.m_AllRice.at(static_cast<std::size_t>(index)); }
  static std::vector<std::uint8_t> Bytes(const RiceItem& clump) {
    const auto bytes = std::as_const(*clump.texture).pixel_bytes();
    return {bytes.begin(), bytes.end()};
  }
  // Four bytes a pixel, row by row, alpha last: i = 2, j = 1 in a texture 8 wide gives (8 + 2) * 4
  // + 3 = 43.
  static int Alpha(const RiceItem& clump, int i, int j) {
    return std::as_const(*clump.texture).pixel_bytes()[static_cast<std::size_t>((j * clump.texture->width() + i) * 4 + 3)];
  }

  // Initialised first, because Shown brings up the table before the paddle is looked up.
  RiceManager& rice = Shown();
  KitchenVanScript& paddle = Script<KitchenVanScript>("Paddle");
};

// GetAlfa accepts input outside its table: below it the result is 0, past the end it is the last
// entry. At a mix of 0.5 the sauce stands at half in all four channels and the clump's sprite is
// half transparent.
TEST_F(RolesRice, TheAlphaTableAndTheMixingColours) {
  EXPECT_EQ(rice.m_AllRice.size(), 12U);
  EXPECT_FLOAT_EQ(1 - rice.GetAlfa(0), 1);
  EXPECT_NEAR(1 - rice.GetAlfa(0.1F), 0.4226F, 1e-4F);
  EXPECT_FLOAT_EQ(rice.GetAlfa(-1), 0);
  EXPECT_FLOAT_EQ(rice.GetAlfa(5), rice.m_AlfaArray.back());
  rice.MixingHardMode(0.5F);
  EXPECT_EQ(rice.m_Sauce->color, (engine::Color{0.5F, 0.5F, 0.5F, 0.5F}));
  EXPECT_NEAR(rice.m_BigRice->color.r, 0.988F, 1e-3F);
  EXPECT_NEAR(rice.m_BigRice->color.g, 0.941F, 1e-3F);
  EXPECT_NEAR(rice.m_BigRice->color.b, 0.818F, 1e-3F);
  EXPECT_NEAR(Clump(0).m_White->color.b, 0.818F, 1e-3F);
  EXPECT_FLOAT_EQ(Clump(0).m_SpriteRenderer->color.a, 0.5F);
}

// Painting returns whether the brush reached the clump; from 5 units away it returns false and
// leaves the bytes alone. A first stroke makes the centre opaque, and after a second one the
// centre's first byte equals the example's.
TEST_F(RolesRice, TheBrushPaintsOnlyClumpsInReachAndAFullPixelTakesTheExampleAgain) {
  RiceItem& clump = Clump(0);
  const std::vector<std::uint8_t> before = Bytes(clump);
  EXPECT_FALSE(clump.Painting(clump.O.x + 5, clump.O.y, rice.radius));
  EXPECT_EQ(Bytes(clump), before);
  ASSERT_TRUE(clump.Painting(clump.O.x, clump.O.y, rice.radius));
  const int centre = clump.texture->width() / 2;
  EXPECT_EQ(Alpha(clump, centre, centre), 255);
  clump.Painting(clump.O.x, clump.O.y, rice.radius);
  EXPECT_EQ(Alpha(clump, centre, centre), 255);
  const auto example = std::as_const(*clump.m_ExampleTexture).pixel_bytes();
  const std::size_t at = static_cast<std::size_t>((centre * clump.texture->width() + centre) * 4);
  EXPECT_EQ(std::as_const(*clump.texture).pixel_bytes()[at], example[at]);
}

// At 60 frames a second, 7 steps make 0.117 s, just short of 0.12, and the eighth makes 0.133. The
// timer then restarts from 0 and does not carry the 0.013 s over.
TEST_F(RolesRice, TheBrushRunsEveryTwelveHundredthsAtTheStream) {
  const std::vector<std::uint8_t> before = Bytes(Clump(0));
  rice.target->set_position({Clump(0).O.x, Clump(0).O.y, 0});
  rice.Activate();
  Step(7);  // 0.117 s
  EXPECT_EQ(Bytes(Clump(0)), before);
  Step();
  EXPECT_NE(Bytes(Clump(0)), before);
  EXPECT_EQ(rice.timer, 0);
}

TEST_F(RolesRice, ANearClumpIsPushedRoundThePlateAndStopsWhenTheTipLeaves) {
  RiceItem& clump = Clump(0);
  rice.InitMixingHardMode(paddle.m_Target);
  const engine::Vector3 at = clump.transform().position();
  paddle.m_Target->set_position(at);
  const float z = clump.transform().local_euler_angles().z;
  rice.MixingHardMode(0.1F);
  Step(2);
  // Adding 360 before the modulo keeps a turn across zero positive: from 350 to 5 degrees gives 5
  // - 350 + 360 = 15.
  EXPECT_NEAR(std::fmod(clump.transform().local_euler_angles().z - z + 360, 360), clump.speed, 1e-3F);
  EXPECT_FALSE(clump.isMove);
  // The push aims at the clump's offset from clump.position turned by -20 degrees. An offset of
  // (1, 0) becomes about (0.94, -0.34).
  const float rx = at.x - clump.position.x;
  const float ry = at.y - clump.position.y;
  const float c = std::cos(-20 * RiceItem::kPi / 180);
  const float s = std::sin(-20 * RiceItem::kPi / 180);
  const engine::Vector3 goal{clump.position.x + rx * c - ry * s, clump.position.y + rx * s + ry * c, 0};
  Step(60);
  const engine::Vector3 halfway = clump.transform().position();
  EXPECT_GT((halfway - at).magnitude(), 0.01F);
  rice.MixingHardMode(0.2F);
  paddle.m_Target->set_position(at + engine::Vector3{3, 0, 0});
  Step(4);
  const engine::Vector3 stopped = clump.transform().position();
  Step(30);
  EXPECT_EQ(clump.transform().position(), stopped);
  // Short of the goal, so the clump was stopped and had not simply arrived.
  EXPECT_GT((stopped - goal).magnitude(), 0.01F);
}

// StopMixing clears isMove, but the fade already started keeps running, so the clump's alpha goes
// on falling.
TEST_F(RolesRice, StopMixingStopsThePushesButNotTheColourTweens) {
  rice.StartMixing(paddle.m_Target, 2);
  Step(10);
  rice.StopMixing();
  EXPECT_FALSE(Clump(0).isMove);
  const float a = Clump(0).m_SpriteRenderer->color.a;
  Step(10);
  EXPECT_LT(Clump(0).m_SpriteRenderer->color.a, a);
}

TEST_F(RolesRice, ThePaddleMixesOnlyCloserThanItsRangeAndIgnoresPressesBeforeActivation) {
  paddle.on_pointer_down();
  EXPECT_TRUE(paddle.isDown);  // held from the start: nothing happens
  EXPECT_NE(paddle.spriteRenderer->sorting_order, KitchenVanScript::kHeldOrder);
  paddle.Activate(false);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "1 False || False"));
  paddle.on_pointer_down();
  EXPECT_EQ(paddle.spriteRenderer->sorting_order, KitchenVanScript::kHeldOrder);
  // Ends the tweens on the paddle, so that the positions set below are not overwritten in the next
  // step.
  engine::tw::kill_target(paddle.transform().ref_as<engine::Transform>());
  const engine::Vector3 tip = paddle.m_Target->local_position();
  paddle.m_PlatePosition->set_position({0, 0, 0});  // distances without rounding
  struct Case {
    float offset;
    bool mixes;
  };
  for (const Case c : {Case{KitchenVanScript::kStirRange, false}, Case{KitchenVanScript::kStirRange - 0.01F, true}}) {
    SCOPED_TRACE(c.offset);
    // Places the paddle so that its tip, not its origin, is c.offset away from the plate.
    paddle.transform().set_position(paddle.m_PlatePosition->position() - tip + engine::Vector3{c.offset, 0, 0});
    const float before = paddle.m_NowTime;
    Step();
    EXPECT_EQ(paddle.m_NowTime > before, c.mixes);
    EXPECT_EQ(rice.isRotate, c.mixes);
  }
  paddle.on_pointer_drag();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "True(isActiveRiceInPlate || isActiveRiceOnNori)"));
  paddle.on_pointer_up();
  EXPECT_FALSE(rice.isRotate);
  const float reached = paddle.m_NowTime;
  const engine::Color colour = rice.m_BigRice->color;
  Step(60);
  EXPECT_EQ(paddle.m_NowTime, reached);
  EXPECT_EQ(rice.m_BigRice->color, colour);
  EXPECT_EQ(paddle.spriteRenderer->sorting_order, KitchenVanScript::kHeldOrder);
}

TEST_F(RolesRice, AReleaseStopsThePaddlesPathFollowingAndThePathsEndSendsItBackToTheFish) {
  paddle.Activate(false);
  paddle.on_pointer_down();
  Tq7::PathFollower::Create(paddle.transform());
  paddle.on_pointer_up();
  Step();
  EXPECT_EQ(paddle.object().get_component<Tq7::PathFollower>(), nullptr);

  paddle.on_pointer_down();
  Tq7::PathFollower::Create(paddle.transform());
  // Raised by hand, so the end of the path is reached without following it.
  Tq7::PathFollower::OnFinished().raise();
  EXPECT_FALSE(paddle.isActiveRiceInPlate);
  Step(static_cast<int>((KitchenVanScript::kBackTime + 0.2F) / kDt));
  EXPECT_EQ(paddle.object().get_component<Tq7::PathFollower>(), nullptr);
  EXPECT_EQ(paddle.spriteRenderer->sorting_order, paddle.m_StartSortingOrder);
  EXPECT_TRUE(Playing("roles-qz-67"));
}

}  // namespace
