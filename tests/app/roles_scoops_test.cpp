/*
 * Taps the rice scoops once and follows the routine that the tap starts. The scoops set off in
 * turn, each gets its draw order and animation on leaving, and all end on their places with the
 * splatter shader and mask. The collider going off marks the end of the routine, and the tests
 * wait on it.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/transform.hpp"
#include "game/rolls/items/rice_in_plate_script.hpp"
#include "roles_scene_fixture.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "skeleton/skeleton.hpp"

namespace {

using app_testing::RolesScene;

class RolesScoops : public RolesScene {
 protected:
  RolesScoops() {
    ShowTable();
    Controller().isTutorial = false;
    scoops.Activate();
  }
  RiceInPlateScript& scoops = Script<RiceInPlateScript>("RiceScoops");
};

TEST_F(RolesScoops, ThreeScoopsGoOneAfterAnotherAndTheThirdHandsOverToThePaddle) {
  const double tapped = Now();
  scoops.on_pointer_down();
  const std::array rices{scoops.m_Rice1, scoops.m_Rice2, scoops.m_Rice3};
  const std::array places{scoops.m_MovePositionTop, scoops.m_MovePositionCenter, scoops.m_MovePositionBottom};
  Step();
  scoops.on_pointer_down();  // a second tap during the routine does nothing
  // One frame after the tap the second scoop still has its authored order, since it changes only
  // on setting off.
  EXPECT_EQ(rices[1]->sorting_order, scoops.m_Rice2SortingOrder);
  Step(60);  // 1 s: the second and third have set off
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Orders rise by one per scoop, so each later scoop is drawn over the one before.
    EXPECT_EQ(rices[i]->sorting_order, RiceInPlateScript::kFirstOrder + i);
    EXPECT_FLOAT_EQ(rices[i]->state()->time_scale, RiceInPlateScript::kTimeScale);
    // An empty track would give null, so the check stops the test before the name is read.
    ASSERT_NE(rices[i]->state()->current(0), nullptr);
    EXPECT_EQ(rices[i]->state()->current(0)->animation_name(), "Take");
    for (const auto& slot : rices[i]->skeleton()->slots()) EXPECT_EQ(slot.color, scoops.brown);
  }
  // The third scoop is still moving here, so the collider must not be off yet.
  EXPECT_TRUE(scoops.m_RiceInPlateCollider->enabled());
  ASSERT_TRUE(StepUntil([&] { return !scoops.m_RiceInPlateCollider->enabled(); }, 2));
  EXPECT_NEAR(Now() - tapped, 2.0, 3 * kDt);  // the third sets off after 1 s and moves for 1 s
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT((rices[i]->transform().position() - places[i]->position()).magnitude(), 1e-3F) << i;
    EXPECT_EQ(rices[i]->material().shader(), scoops.m_Splatter->shader()) << i;
    EXPECT_EQ(rices[i]->material().mask_override(), scoops.m_Splatter->mask_override()) << i;
  }
  EXPECT_TRUE(Playing("fx-5"));
  EXPECT_TRUE(Playing("roles-qz-66"));
  scoops.Hide();
  EXPECT_FALSE(rices[0]->object().active_self());
}

TEST_F(RolesScoops, APausedTapIsIgnored) {
  KWO::PauseManager::SetPause(true);
  scoops.on_pointer_down();
  EXPECT_FALSE(scoops.isDown);
  // The same tap counts once the pause is lifted, which shows that the pause alone held it back.
  KWO::PauseManager::SetPause(false);
  scoops.on_pointer_down();
  EXPECT_TRUE(scoops.isDown);
}

}  // namespace
