/*
 * Loads the rice-roll scene and inspects its authored data without playing any step. Array sizes,
 * texture formats, transforms and slide times are compared with one another, because the scripts
 * combine them by index or by position. An edit to the scene that breaks such a match fails here
 * under the name of the object concerned.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/texture.hpp"
#include "game/rolls/items/fish_and_cucumber.hpp"
#include "game/rolls/items/move_bambuk_up_script.hpp"
#include "game/rolls/items/nori_script.hpp"
#include "game/rolls/items/take_bambuk_script.hpp"
#include "game/rolls/painting/painting_bambuk.hpp"
#include "game/rolls/painting/painting_rice.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "roles_scene_fixture.hpp"
#include "skeleton/skeleton_data.hpp"

namespace {

// The rice-roll scene as authored: what its scripts index at run time
// exists, and the layout the painters and the slides rely on holds.
class RolesAssets : public app_testing::RolesScene {
 protected:
  // The time from the start of a line to the callback that follows it: the clip's length plus the
  // gap.
  static float LineTime(std::string_view key) { return static_cast<float>(Line(key)) + RolesController::kLineGap; }
};

TEST_F(RolesAssets, TheArraysTheStepsIndexAreComplete) {
  const RolesController& controller = *RolesController::Instance();
  EXPECT_EQ(controller.id, "Roles");
  EXPECT_GE(controller.m_CompleteStage.size(), 6U);
  for (const auto& marker : controller.m_CompleteStage) ASSERT_TRUE(marker);
  ASSERT_EQ(controller.m_TakeBambukScript.size(), 3U);
  ASSERT_EQ(controller.m_BambukSprites.size(), 3U);
  // A set drops duplicates, so two mats of the same type leave it short of {0, 1, 2}.
  std::set<int> kinds;
  const auto& rolling = Script<MoveBambukUpScript>("RollingMat");
  for (const auto& mat : controller.m_TakeBambukScript) {
    ASSERT_TRUE(mat);
    kinds.insert(mat->type);
    // The type is an index into the skins, so it is checked before the lookup below.
    ASSERT_LT(mat->type, static_cast<int>(rolling.m_Skin.size()));
    EXPECT_NE(rolling.m_SkeletonAnimation->skeleton_data->find_skin(rolling.m_Skin.at(mat->type)), nullptr);
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
  const auto& painter = Script<PaintingBambuk>("MatPainting");
  ASSERT_EQ(painter.m_Sprites.size(), 3U);
  for (const auto& picture : painter.m_Sprites) {
    // Both pointers are checked first because the next lines read through them.
    ASSERT_TRUE(picture && picture->texture());
    EXPECT_TRUE(picture->texture()->is_readable());
    // The mat sweep test below relies on these 200 px for the picture's height.
    EXPECT_EQ(picture->texture()->width(), 300);
    EXPECT_EQ(picture->texture()->height(), 200);
  }
  for (const char* holder : {"Fish", "Cucumber"}) {
    const auto& pieces = Script<PieceHolder>(holder);
    EXPECT_EQ(pieces.m_PositionToMove.size(), 4U) << holder;
    // Each target place needs its partner on the roll at the same index. Spare pieces are allowed:
    // the cucumber has 5 for 4 places.
    EXPECT_EQ(pieces.m_OnRoll.size(), pieces.m_PositionToMove.size()) << holder;
    EXPECT_GE(pieces.m_Pieces.size(), pieces.m_PositionToMove.size()) << holder;
  }
  EXPECT_EQ(Script<PieceHolder>("Cucumber").m_Pieces.size(), 5U);
}

TEST_F(RolesAssets, PaintersStandUnscaledAndTheMatSweepUncoversTheWholePicture) {
  for (const char* name : {"MatPainting", "RiceLayer"}) {
    const engine::Transform& painter = Object(name).transform();
    EXPECT_EQ(painter.local_scale(), (engine::Vector3{1, 1, 1})) << name;
    EXPECT_EQ(painter.euler_angles(), (engine::Vector3{0, 0, 0})) << name;
    // A root object has no parent to check, and only the direct parent's scale is looked at.
    if (const engine::Transform* parent = painter.parent()) {
      EXPECT_EQ(parent->local_scale(), (engine::Vector3{1, 1, 1})) << name;
    }
  }
  const auto& rice = *Object("RiceLayer").get_component<engine::SpriteRenderer>();
  const auto& texture = *rice.sprite->texture();
  // Alpha above 254 means 255, so each texel of the rice must start fully opaque.
  EXPECT_EQ(texture.count_alpha_above(254), static_cast<std::size_t>(texture.width() * texture.height()));
  EXPECT_TRUE(Script<PaintingRice>("RiceLayer").isAutoDrawing);

  const engine::Vector3 picture = Object("MatPainting").transform().position();
  // 200 px are 2 units, so the picture reaches 1 unit above and below its centre. With the centre
  // at y = 0, a mat must be dropped between -1 and 1 and end below -1, past the lower edge.
  const float half = 1;  // 200 px at 100 px per unit
  for (const auto& mat : RolesController::Instance()->m_TakeBambukScript) {
    const float drop = mat->m_MovePosition->position().y;
    EXPECT_GT(drop, picture.y - half);
    EXPECT_LT(drop, picture.y + half);
    EXPECT_LT(mat->m_EndPosition->position().y, picture.y - half);
  }
}

TEST_F(RolesAssets, EverySlideInEndsBeforeTheLineThatActivatesItsItem) {
  struct Case {
    const char* item;
    const char* line;
  };
  for (const Case& c : {Case{"Mat0", "roles-qz-54"}, Case{"Mat1", "roles-qz-54"}, Case{"Mat2", "roles-qz-54"},
                        Case{"Nori", "roles-qz-63"}, Case{"Fish", "roles-qz-67"}, Case{"Cucumber", "roles-qz-68"}}) {
    // A slide still running when its line ends would leave the item active before it has arrived.
    // The mats' line lasts 1.5 s and the fish's 2 s, so each slide must take less than that plus
    // the gap.
    EXPECT_LT(Script<BaseMoveItem>(c.item).timeToTarget, LineTime(c.line)) << c.item;
  }
}

}  // namespace
