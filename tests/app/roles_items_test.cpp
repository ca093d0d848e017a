/*
 * Exercises the table items of the rice-roll scene by calling their pointer handlers directly and
 * placing them by hand, instead of sending real input. The cases pin down the distance at which a
 * dropped item still counts, the timing of the animations and the hand-over to the next stage. The
 * usual order is activate, press, place, release, then step until the movement ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/transform.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/rolls/items/fish_and_cucumber.hpp"
#include "game/rolls/items/move_bambuk_up_script.hpp"
#include "game/rolls/items/nori_script.hpp"
#include "game/rolls/items/pan_script.hpp"
#include "game/rolls/items/take_bambuk_script.hpp"
#include "roles_scene_fixture.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace {

using app_testing::RolesScene;

class RolesItems : public RolesScene {
 protected:
  // Moves an item without a drag, so the distance at release is exact up to float rounding.
  static void Place(engine::Component& item, engine::Vector3 at) { item.transform().set_position(at); }
  static engine::Vector3 At(const engine::Component& item) { return item.transform().position(); }
};

// The hit range is 0.5 units and exclusive: a release at 0.5 misses and sends the pan back to its
// start, while one at 0.49 hits, hides the outline and gives the pan its pouring order.
TEST_F(RolesItems, ThePanHitsBelowItsRangeAndMissesAtIt) {
  auto& pan = Script<PanScript>("Pan");
  pan.Activate();
  const engine::Vector3 outline = pan.m_PanContur->transform().position();
  const engine::Vector3 start{pan.m_StartPosition.x, pan.m_StartPosition.y, 0};
  Place(pan, outline + engine::Vector3{0.5F, 0, 0});
  pan.isDown = true;
  pan.on_pointer_up();
  EXPECT_TRUE(pan.isActive);
  EXPECT_FALSE(pan.isDown);
  Step(35);
  EXPECT_LT((At(pan) - start).magnitude(), 1e-3F);
  Place(pan, outline + engine::Vector3{0.49F, 0, 0});
  pan.on_pointer_up();
  EXPECT_FALSE(pan.isActive);
  EXPECT_FALSE(pan.m_PanContur->object().active_self());
  EXPECT_EQ(pan.m_SkeletonAnimation->sorting_order, PanScript::kPouringOrder);
}

// Follows one pour from the first emission to its end. The emission rate copies the x coordinate
// of m_MovePosition, so that transform serves as an animated number and not as a place.
TEST_F(RolesItems, TheRiceFallsAtTheRateOfTheCarriersXUntilThePourEnds) {
  auto& pan = Script<PanScript>("Pan");
  pan.Activate();
  Place(pan, pan.m_PanContur->transform().position());
  pan.on_pointer_up();
  engine::ParticleSystem& rice = *pan.m_RiceDropParticle;
  ASSERT_TRUE(StepUntil([&] { return rice.is_emitting(); }, 2));
  const double poured = Now();
  Step();
  const float early = rice.rate_over_time;
  EXPECT_GT(early, 250);
  // The rate is read each frame before the tweens run: one frame behind the carrier.
  EXPECT_NEAR(early, pan.m_MovePosition->position().x, 10);
  Step(30);
  EXPECT_LT(rice.rate_over_time, early);
  EXPECT_NEAR(rice.rate_over_time, pan.m_MovePosition->position().x, 10);
  // "Take" (1.6 s) ends 1 s after its event, before the 2 s fall of the rate.
  ASSERT_TRUE(StepUntil([&] { return !rice.is_emitting(); }, 2));
  EXPECT_NEAR(Now() - poured, 1.0, 2 * kDt);
  // Still above zero, so the emission was switched off and did not run dry.
  EXPECT_GT(pan.m_MovePosition->position().x, 0);
}

// Releasing one mat on its outline deactivates the others, after which their handlers must leave
// position and isDown alone.
TEST_F(RolesItems, OnceOneMatIsLaidTheOthersIgnoreTheChild) {
  ShowTable();
  RolesController& controller = Controller();
  std::vector<TakeBambukScript*> mats;
  for (const auto& mat : controller.m_TakeBambukScript) mats.push_back(mat.get());
  for (std::size_t i = 0; i < mats.size(); ++i) mats[i]->Activate(i == 1);
  EXPECT_TRUE(mats[1]->m_BambooContur->object().active_self());
  Place(*mats[1], mats[1]->m_BambooContur->transform().position());
  mats[1]->on_pointer_down();
  EXPECT_EQ(mats[1]->m_Bambuk->sorting_order, TakeBambukScript::kHeldOrder);
  mats[1]->on_pointer_up();
  EXPECT_FALSE(mats[0]->isActive);
  EXPECT_FALSE(mats[2]->isActive);
  const engine::Vector3 before = At(*mats[0]);
  mats[0]->on_pointer_down();
  mats[0]->on_pointer_drag();
  mats[0]->on_pointer_up();
  Step(60);
  EXPECT_EQ(At(*mats[0]), before);
  EXPECT_FALSE(mats[0]->isDown);
  // The laid mat rolls out, and the chain moves on to the sauce.
  ASSERT_TRUE(StepUntil([&] { return controller.m_Bambuk->active_self(); }, 4));
  EXPECT_TRUE(controller.m_CompleteStage.at(0)->active_self());
  // The table shows the sprite with the index of the mat that was laid, here 1.
  EXPECT_EQ(controller.m_Bambuk->get_component<engine::SpriteRenderer>()->sprite, controller.m_BambukSprites.at(1));
}

// A missed mat must return to moveTarget, not to the half-way point where the press caught it.
TEST_F(RolesItems, AMatPressedDuringItsSlideInAndMissedGoesToWhereTheSlideEnds) {
  ShowTable();
  auto& mat = *Controller().m_TakeBambukScript.at(0);
  mat.MoveToTarget();
  mat.Activate(false);
  Step(20);
  mat.on_pointer_down();  // stops the slide-in where it is
  EXPECT_EQ(mat.m_Bambuk->sorting_order, TakeBambukScript::kHeldOrder);
  Place(mat, {0, 3, 0});
  mat.on_pointer_up();
  Step(40);
  EXPECT_LT((At(mat) - mat.moveTarget->position()).magnitude(), 1e-3F);
  EXPECT_EQ(mat.m_Bambuk->sorting_order, TakeBambukScript::kRestingOrder);
  EXPECT_TRUE(mat.isActive);
}

// The nori's range is 0.3 units, again exclusive: 0.3 misses and 0.29 hits. After the miss the
// outline and DataScript's flag stay on, so the sheet can be dropped again.
TEST_F(RolesItems, ANoriDroppedAtItsRangeReturnsAndKeepsBlinking) {
  ShowTable();
  auto& nori = Script<NoriScript>("Nori");
  nori.StartMove();
  Step(70);
  nori.Activate();
  auto& sheet = *nori.m_Nori;
  const engine::Vector3 outline = nori.m_MovePosition->transform().position();
  nori.on_pointer_down();
  EXPECT_EQ(sheet.sorting_order, NoriScript::kHeldOrder);
  Place(sheet, outline + engine::Vector3{0, 0.3F, 0});
  nori.on_pointer_up();
  EXPECT_TRUE(nori.isActive);
  Step(40);
  EXPECT_LT((At(sheet) - nori.moveTarget->position()).magnitude(), 1e-3F);
  EXPECT_EQ(sheet.sorting_order, nori.m_StartSortingOrder);
  EXPECT_TRUE(nori.m_MovePosition->object().active_self());
  EXPECT_TRUE(DataScript::Instance()->isActiveContur);
  Place(sheet, outline + engine::Vector3{0, 0.29F, 0});
  // This release follows no new press and still counts as a hit.
  nori.on_pointer_up();
  ASSERT_TRUE(StepUntil([&] { return nori.noriOnBambuk->active_self(); }, 1));
  EXPECT_FALSE(sheet.object().active_self());
  EXPECT_TRUE(Controller().m_CompleteStage.at(2)->active_self());
}

// Four taps fill four places in order, while the piece for each is drawn at random. m_Selected
// lists the drawn pieces in tap order, and one index stays undrawn in m_ListOfIndexes at the end.
TEST_F(RolesItems, EveryPlaceTakesOneTapInOrderWhilePiecesLeaveInRandomOrder) {
  ShowTable();
  // Seeded before activation, so the draw is the same on each run and can be compared below.
  engine_.random().seed(1);
  auto& cucumber = Script<CucumberScript>("Cucumber");
  cucumber.Activate();
  int taps = 0;
  while (cucumber.isActive && taps < 10) {
    cucumber.on_pointer_down();
    ++taps;
    cucumber.on_pointer_down();  // while a piece is under way: nothing
    EXPECT_EQ(cucumber.m_Selected.size(), static_cast<std::size_t>(taps));
    Step(40);
    // Each place in turn (checked before the holder slides back with the last).
    const int place = cucumber.m_Count - 1;
    const auto& piece = cucumber.m_Pieces.at(cucumber.m_Selected.at(place));
    if (cucumber.isActive) {
      EXPECT_LT((piece->position() - cucumber.m_PositionToMove.at(place)->position()).magnitude(), 1e-3F) << place;
    }
    EXPECT_EQ(piece->object().get_component<engine::SpriteRenderer>()->shared_material(), cucumber.splatter_1);
  }
  EXPECT_EQ(taps, 4);
  EXPECT_EQ(cucumber.m_Count, 4);
  ASSERT_EQ(cucumber.m_Selected.size(), 4U);
  EXPECT_NE(cucumber.m_Selected, (std::vector<int>{0, 1, 2, 3}));  // seeded: not the array order
  EXPECT_EQ(cucumber.m_ListOfIndexes.size(), 1U);
  EXPECT_TRUE(Controller().m_CompleteStage.at(5)->active_self());  // the chain went on to the rolling
}

// Both sets of pieces are active right after EndMove, so the swap leaves no frame without fish.
TEST_F(RolesItems, TheSwapShowsTheDrawnPiecesAndHidesTheMovedOnesOnTheNextFrame) {
  ShowTable();
  auto& fish = Script<FishScript>("Fish");
  fish.EndMove();
  for (const auto& drawn : fish.m_OnRoll) EXPECT_TRUE(drawn->object().active_self());
  for (const auto& piece : fish.m_Pieces) EXPECT_TRUE(piece->object().active_self());
  Step();
  Step();
  for (const auto& piece : fish.m_Pieces) EXPECT_FALSE(piece->object().active_self());

  // The rolling mat switches the drawn pieces off 0.45 s apart.
  fish.TurnOffFish(false, 0.45F);
  std::vector<double> off;
  const double start = Now();
  StepUntil([&] {
    // A while and not an if, so that two pieces switched off in one frame both get a time.
    while (off.size() < fish.m_OnRoll.size() && !fish.m_OnRoll.at(off.size())->object().active_self()) {
      off.push_back(Now() - start);
    }
    return off.size() == fish.m_OnRoll.size();
  }, 3);
  ASSERT_EQ(off.size(), 4U);
  // Expected at 0, 0.45, 0.9 and 1.35 s, each within two frames.
  for (std::size_t i = 0; i < off.size(); ++i) EXPECT_NEAR(off[i], 0.45 * static_cast<double>(i), 2 * kDt) << i;
}

// One tap runs the whole roll-up, four phases that add up to 6.5 s. A second tap must not restart
// them, which would show as a longer total.
TEST_F(RolesItems, TheRollingMatRollsUpOnceAndHandsOnToTheCutting) {
  ShowTable();
  auto& rolling = Script<MoveBambukUpScript>("RollingMat");
  rolling.Init(2);
  rolling.Activate();
  const double tapped = Now();
  rolling.on_pointer_down();
  EXPECT_TRUE(rolling.isDown);
  EXPECT_TRUE(rolling.m_MeshRenderer->enabled());
  rolling.on_pointer_down();  // a second tap changes nothing
  ASSERT_TRUE(StepUntil([&] { return rolling.m_Roles->active_self(); }, 1));
  // "BambooSpinStart" (0.6 s), up in 2.8 s, back in 2.5 s, then "BambooSpinEnd" (0.6 s).
  ASSERT_TRUE(StepUntil([&] { return !rolling.isActive; }, 8));
  EXPECT_NEAR(Now() - tapped, 0.6 + 2.8 + 2.5 + 0.6, 3 * kDt);
  EXPECT_FALSE(rolling.noriOnBambuk->active_self());
  EXPECT_FALSE(Object("Fish").get_component<FishScript>()->m_OnRoll.at(3)->object().active_self());
  EXPECT_TRUE(Controller().m_RollsForKnife->active_self());
  EXPECT_FALSE(rolling.object().get_component<engine::BoxCollider2D>()->enabled());
  EXPECT_FALSE(rolling.m_Mask->active_self());
  EXPECT_FALSE(rolling.m_MeshRenderer->enabled());
}

// The handlers are called directly, so the pause has to be respected in the handlers themselves
// and not just by the input system.
TEST_F(RolesItems, PressesAreIgnoredWhileTheGameIsPaused) {
  ShowTable();
  auto& pan = Script<PanScript>("Pan");
  pan.Activate();
  auto& fish = Script<FishScript>("Fish");
  fish.Activate();
  auto& nori = Script<NoriScript>("Nori");
  nori.Activate();
  KWO::PauseManager::SetPause(true);
  pan.on_pointer_down();
  fish.on_pointer_down();
  nori.on_pointer_down();
  EXPECT_FALSE(pan.isDown);
  EXPECT_FALSE(fish.isDown);
  EXPECT_FALSE(nori.isDown);
  KWO::PauseManager::SetPause(false);
  pan.on_pointer_down();
  fish.on_pointer_down();
  EXPECT_TRUE(pan.isDown);
  EXPECT_TRUE(fish.isDown);
}

}  // namespace
