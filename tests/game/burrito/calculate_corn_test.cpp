/*
 * Checks picking grains off a cob, from finding the holes in its picture to saving the progress.
 * Build makes two matching textures and wires a small scene around a CalculateCorn, whose grains
 * are found by the time Build returns. Pick turns a hole number into a pixel, the pixel into a
 * world point, and hands that to TouchAt as a touch. Each test that wants grains to count sets
 * isActive itself after Build.
 */
#include "game/burrito/corn/calculate_corn.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "burrito_fixture.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/sprite.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace {

using Burrito::testing::BurritoTest;
using PaintingSpriteNamespace::CalculateCorn;
using PaintingSpriteNamespace::CornGrain;

// A cob 4 pixels wide per hole: `holes` one-pixel holes in a row of cells,
// the grains picture opaque exactly on them.
class CornTest : public BurritoTest {
 protected:
  // Holes four pixels apart keep three opaque columns between neighbours, so two holes cannot
  // merge into one grain.
  static constexpr int kCell = 4;

  // The width is 4 pixels per hole plus 2: 4 holes give 18, and 0 holes count as one here and give
  // 6, so an empty cob still has a picture to touch.
  void Build(int holes) {
    width = std::max(1, holes) * kCell + 2;
    auto cob = engine::Texture::create(width, height, "cob");
    auto grains = engine::Texture::create(width, height, "grains");
    std::span<std::uint8_t> cobBytes = cob->pixel_bytes();
    std::fill(cobBytes.begin(), cobBytes.end(), std::uint8_t{255});
    std::span<std::uint8_t> grainBytes = grains->pixel_bytes();
    std::fill(grainBytes.begin(), grainBytes.end(), std::uint8_t{0});
    for (int i = 0; i < holes; ++i) {
      const std::size_t alpha = Alpha(HoleX(i), kHoleY);
      cobBytes[alpha] = 0;
      grainBytes[alpha] = 255;
    }
    // The parent stays inactive until every reference below is set; waking the cob earlier would
    // start it without its grains picture, plate or heap.
    engine::SceneObject& parent = Inactive("CobParent");
    engine::SceneObject& cobObject = engine_.create_object("Cob");
    cobObject.transform().set_parent(&parent.transform(), false);
    cobObject.add_component<engine::SpriteRenderer>().sprite = SpriteOf(cob);
    cobObject.add_component<engine::BoxCollider2D>();
    engine::SceneObject& grainsObject = engine_.create_object("Grains");
    grainsObject.transform().set_parent(&cobObject.transform(), false);
    auto& grainsRenderer = grainsObject.add_component<engine::SpriteRenderer>();
    grainsRenderer.sprite = SpriteOf(grains);
    engine::SceneObject& flying = Inactive("FlyingGrain");
    flying.add_component<engine::SpriteRenderer>();
    flying.add_component<CornGrain>();
    corn = &cobObject.add_component<CalculateCorn>();
    corn->m_CornGrain = grainsRenderer.ref_as<engine::SpriteRenderer>();
    corn->m_CornGrainGO = flying.ref();
    corn->m_Plate = engine_.create_object("Plate").transform().ref_as<engine::Transform>();
    corn->m_CornInBlow = engine_.create_object("Heap").transform().ref_as<engine::Transform>();
    parent.set_active(true);
    Run(0.05);
  }
  static std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<engine::Texture>& texture) {
    return engine::Sprite::create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                                  {0.5F, 0.5F}, 100);
  }
  // Byte offset of a pixel's alpha, the fourth of its four bytes. In an 18-pixel-wide picture,
  // pixel (2, 2) gives (2 * 18 + 2) * 4 + 3 = 155.
  std::size_t Alpha(int x, int y) const { return (static_cast<std::size_t>(y * width + x)) * 4 + 3; }
  static int HoleX(int i) { return 1 + kCell * i + 1; }
  // The world point that maps onto pixel (x, y).
  engine::Vector3 WorldOf(int x, int y) const {
    // The + 1 puts the point on the pixel's far edge instead of its centre: in a width of 18, x =
    // 17 lands exactly on `right`.
    return {corn->left + static_cast<float>(x + 1) * (corn->right - corn->left) / static_cast<float>(width),
            corn->bot + static_cast<float>(y + 1) * (corn->top - corn->bot) / static_cast<float>(height), 0};
  }
  void Pick(int i) { corn->TouchAt(WorldOf(HoleX(i), kHoleY)); }

  static constexpr int kHoleY = 2;
  int width = 0;
  int height = 5;
  CalculateCorn* corn = nullptr;
};

struct Finish {
  int grains;
  int finishing_pick;
};

class CornFinish : public CornTest, public ::testing::WithParamInterface<Finish> {};

// Exactly half is not enough: 20 of 40 leaves the cob active and the 21st pick ends it. With 41
// grains 21 is also the first count above half, and with 3 grains it is 2.
TEST_P(CornFinish, MoreThanHalfTheGrainsFinishAndTheBarIsFullAtHalf) {
  const Finish& c = GetParam();
  Build(c.grains);
  ASSERT_EQ(static_cast<int>(corn->m_CornGrains.grains.size()), c.grains);
  corn->isActive = true;
  for (int i = 0; i < c.finishing_pick - 1; ++i) Pick(i);
  EXPECT_TRUE(corn->isActive);
  EXPECT_EQ(corn->m_CountGrain, c.finishing_pick - 1);
  Pick(c.finishing_pick - 1);
  EXPECT_FALSE(corn->isActive);
  // This hole still has its grain, but the cob is no longer active, so the count must stay where
  // it was.
  Pick(c.finishing_pick);
  EXPECT_EQ(corn->m_CountGrain, c.finishing_pick);
  // The heap rises in proportion to the picks: 21 of 40 gives 1.2 * 21 / 40 = 0.63.
  EXPECT_NEAR(corn->m_CornInBlow->position().y, 1.2F * static_cast<float>(c.finishing_pick) / c.grains, 1e-4);
  // The progress is saved about a second after the last pick: not yet at 0.9 s, done by 1.1 s.
  Run(0.9);
  EXPECT_FALSE(engine_.prefs().has_key(Cooking::kProgressKey));
  Run(0.2);
  EXPECT_EQ(engine_.prefs().get_int(Cooking::kProgressKey), 4);
}

INSTANTIATE_TEST_SUITE_P(Grains, CornFinish, ::testing::Values(Finish{40, 21}, Finish{41, 21}, Finish{3, 2}));

TEST_F(CornTest, APickClearsItsGrainSoItCannotBePickedTwice) {
  Build(4);
  corn->isActive = true;
  Pick(1);
  Pick(1);
  EXPECT_EQ(corn->m_CountGrain, 1);
  EXPECT_EQ(corn->m_ResultTexture->pixel_bytes()[Alpha(HoleX(1), kHoleY)], 0);
  EXPECT_EQ(corn->m_ResultTexture->pixel_bytes()[Alpha(HoleX(2), kHoleY)], 255);
}

TEST_F(CornTest, TouchesBeforeActivationWhilePausedOrOnNoGrainDoNothing) {
  Build(4);
  // Each refused touch aims at a state or place that should block it; the last pick takes the same
  // hole, which shows that the refused ones left its grain intact.
  Pick(0);
  EXPECT_EQ(corn->m_CountGrain, 0);
  corn->isActive = true;
  KWO::PauseManager::SetPause(true);
  Pick(0);
  KWO::PauseManager::SetPause(false);
  EXPECT_EQ(corn->m_CountGrain, 0);
  corn->TouchAt(WorldOf(0, 0));
  EXPECT_EQ(corn->m_CountGrain, 0);
  Pick(0);
  EXPECT_EQ(corn->m_CountGrain, 1);
}

TEST_F(CornTest, ACobWithoutHolesNeverFinishes) {
  Build(0);
  corn->isActive = true;
  // Touches all 6 * 5 pixels. With no grains the count stays at 0, so the finish is not reached by
  // zero out of zero.
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) corn->TouchAt(WorldOf(x, y));
  }
  EXPECT_TRUE(corn->isActive);
  EXPECT_EQ(corn->m_CountGrain, 0);
}

TEST_F(CornTest, ThePoolGrowsWhenEveryGrainIsInFlightAndNeverShrinks) {
  Build(40);
  ASSERT_EQ(corn->m_CornGrainList.size(), 10U);
  corn->isActive = true;
  // No time passes between the picks, so all 12 grains fly at once and the 10 ready ones run out.
  // Twelve is also below the 21 that would finish a cob of 40.
  for (int i = 0; i < 12; ++i) Pick(i);
  EXPECT_EQ(corn->m_CornGrainList.size(), 12U);
  Run(1.1);
  EXPECT_EQ(corn->m_CornGrainList.size(), 12U);
  for (const auto& grain : corn->m_CornGrainList) EXPECT_FALSE(grain->IsActive());
}

}  // namespace
