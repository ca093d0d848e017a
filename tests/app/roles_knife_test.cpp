/*
 * Covers the cutting of the finished roll and the serving of its pieces. One tap on the knife
 * makes a row of cuts, the plate hands out a place for each piece, and the last arrival starts the
 * closing line. The finish button starts the same line and leads on to the next scene. The fixture
 * puts the roll on the table first, and the case that counts arrivals cuts it before serving.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/log/log_capture.hpp"
#include "game/rolls/items/dialog_button_script.hpp"
#include "game/rolls/items/knife_script.hpp"
#include "game/rolls/items/plate_script.hpp"
#include "game/rolls/items/roll_part_script.hpp"
#include "roles_scene_fixture.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace {

using app_testing::RolesScene;

// The knife and the serving plate of the shipped scene, the roll on the table.
class RolesKnife : public RolesScene {
 protected:
  // Brings the scene to the cutting stage directly, without playing the earlier ones. The step
  // gives the activated objects a frame before a case uses them.
  RolesKnife() {
    ShowTable();
    Controller().isTutorial = false;
    Controller().m_RollsForKnife->set_active(true);
    Step();
  }
  static float Distance(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude(); }
  // Taps the knife and steps until it is back, counting the cuts.
  int CutAll() {
    knife.Activate();
    knife.on_pointer_down();
    int cuts = 0;
    bool was = false;
    engine_.step_until([&] {
      // isCut stays true over the frames of a cut, so only its rise from false to true counts.
      if (knife.isCut && !was) ++cuts;
      was = knife.isCut;
      return plate.indexes.size() == plate.m_MovePositions.size();
    }, 1200);
    return cuts;
  }

  // Member initialisers run before the constructor body, so both scripts are looked up before the
  // table is shown and the roll switched on.
  Roles::KnifeScript& knife = Script<Roles::KnifeScript>("Knife");
  PlateScript& plate = Script<PlateScript>("ServingPlate");
};

// Each cut parts one piece from the rest, so eight pieces need seven, and the last piece keeps its
// sorting orders.
TEST_F(RolesKnife, EightPiecesTakeSevenCutsAndEndEachAtItsPlace) {
  const engine::Vector3 start = knife.m_StartPosition;
  EXPECT_EQ(CutAll(), 7);
  ASSERT_EQ(knife.m_Part.size(), 8U);
  for (std::size_t i = 0; i < knife.m_Part.size(); ++i) {
    EXPECT_LT(Distance(knife.m_Part[i]->transform().position(), knife.m_RollPositions[i]->position()), 1e-3F) << i;
    EXPECT_TRUE(knife.m_Roll[i]->object().active_self()) << i;
    EXPECT_TRUE(knife.m_MaskForRoll[i]->object().active_self()) << i;
  }
  // Every cut piece but the last has dropped its orders.
  EXPECT_EQ(knife.m_Part[0]->m_Front->sorting_order, knife.m_Part[0]->m_FrontOrder - RollPartScript::kOrderDrop);
  EXPECT_EQ(knife.m_Part[6]->m_Roll->sorting_order, knife.m_Part[6]->m_RollOrder - RollPartScript::kOrderDrop);
  EXPECT_EQ(knife.m_Part[7]->m_Front->sorting_order, knife.m_Part[7]->m_FrontOrder);
  EXPECT_LT(Distance(knife.transform().position(), start), 1e-3F);
  EXPECT_EQ(knife.m_KnifeRenderer->sorting_order, Roles::KnifeScript::kStartOrder - 7 * Roles::KnifeScript::kCutOrderDrop);
  // A second tap does nothing.
  knife.on_pointer_down();
  EXPECT_FALSE(knife.isCut);
  EXPECT_EQ(knife.index, 7);
}

// The mask may sink with the blade but must not rise with it; the small slack absorbs float
// rounding.
TEST_F(RolesKnife, TheMaskFollowsTheBladeDownOnlyAndStopsBelowTheCutEnd) {
  knife.Activate();
  knife.on_pointer_down();
  ASSERT_TRUE(StepUntil([&] { return knife.isCut; }, 3));
  const engine::Ref<engine::Transform> mask = knife.m_MaskForKnife[0];
  float last = mask->position().y;
  while (knife.isCut) {
    Step();
    EXPECT_LE(mask->position().y, last + 1e-5F);
    last = mask->position().y;
  }
  EXPECT_LT(knife.m_ControlPosition->position().y, Roles::KnifeScript::kCutEnd + 0.3F);
  const float stopped = mask->position().y;
  Step(3);
  EXPECT_EQ(mask->position().y, stopped);
}

TEST_F(RolesKnife, PlacesAreHandedOutOnceEachAndAnExhaustedPlateWarns) {
  plate.Activate();
  // Keyed on x and y, so a place handed out twice would leave the set smaller than the list.
  std::set<std::vector<float>> seen;
  for (std::size_t i = 0; i < plate.m_MovePositions.size(); ++i) {
    const engine::Vector3 at = plate.GetPosition();
    seen.insert({at.x, at.y});
  }
  EXPECT_EQ(seen.size(), plate.m_MovePositions.size());
  engine::LogCapture log;
  // With no place left the plate answers with its own position and logs one warning, counted by a
  // capture opened just before.
  EXPECT_EQ(plate.GetPosition(), plate.transform().position());
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1U);
}

// Counts arrivals with RollPartScript::count(): 2 after two taps, 7 after five more, 8 after the
// last. The closing line must wait for the eighth.
TEST_F(RolesKnife, TwoQuickTapsFlyToTwoPlacesAndTheEighthArrivalFinishes) {
  CutAll();
  Controller().MoveRolesToPlate();
  ASSERT_TRUE(StepUntil([&] { return knife.m_Part.back()->isActive; }, 5));
  EXPECT_EQ(RollPartScript::count(), 0);
  auto& first = *knife.m_Part[0];
  auto& second = *knife.m_Part[1];
  first.on_pointer_down();
  Step();
  second.on_pointer_down();
  first.on_pointer_down();  // held: ignored
  Step(70);
  EXPECT_EQ(RollPartScript::count(), 2);
  EXPECT_GT(Distance(first.m_Roll->transform().position(), second.m_Roll->transform().position()), 0.3F);
  for (std::size_t i = 2; i < 7; ++i) knife.m_Part[i]->on_pointer_down();
  Step(70);
  EXPECT_EQ(RollPartScript::count(), 7);
  EXPECT_FALSE(Playing("uv-qz-15"));
  knife.m_Part[7]->on_pointer_down();
  Step(70);
  EXPECT_EQ(RollPartScript::count(), 8);
  EXPECT_TRUE(Playing("uv-qz-15"));
}

TEST_F(RolesKnife, PauseBlocksTheKnifeAndTheButtonButNotThePieces) {
  auto& button = Script<DialogButtonScript>("FinishButton");
  knife.Activate();
  knife.m_Part[0]->Activate();
  plate.Activate();
  KWO::PauseManager::SetPause(true);
  knife.on_pointer_down();
  button.on_pointer_down();
  knife.m_Part[0]->on_pointer_down();
  EXPECT_FALSE(knife.isDown);
  EXPECT_FALSE(button.isDown);
  EXPECT_TRUE(knife.m_Part[0]->isDown);
  KWO::PauseManager::SetPause(false);
  button.on_pointer_down();
  EXPECT_TRUE(button.isDown);
  button.on_pointer_click();
  Step();
  EXPECT_TRUE(Playing("uv-qz-15"));
}

TEST_F(RolesKnife, ADoubleClickedFinishButtonSwitchesOnceAndClicksDuringTheLoadDoNothing) {
  engine::SceneObject& button = Object("FinishButton");
  // The taps go through the input system, so the button's world position has to be turned into
  // screen coordinates.
  const engine::Vector3 at = engine::Camera::main_camera()->world_to_screen(button.transform().position());
  input_.tap({at.x, at.y});
  Step();
  input_.tap({at.x, at.y});
  Step();
  EXPECT_TRUE(Controller().IsFinishing());
  // The load starts after the spoken line, hence its length plus a second of slack.
  ASSERT_TRUE(StepUntil([] { return KWO::SceneLoaderBase::IsLoadingLevel(); }, Line("uv-qz-15") + 1));
  Script<DialogButtonScript>("FinishButton").on_pointer_click();
  ASSERT_TRUE(ArriveAt("Dragon"));
  for (const auto& r : log_.records()) if (r.level == engine::LogLevel::Error) ADD_FAILURE() << r.message;
}

}  // namespace
