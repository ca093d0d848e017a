/*
 * Checks how a sprite takes its defaults from an image, and how its local bounds follow from rect,
 * pivot and pixels per unit.
 */
#include "engine/assets/sprite_data.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteData, WholeImageCoversTheImageWithDefaults) {
  auto image = std::make_shared<CpuImage>(CpuImage::filled(64, 32));
  const SpriteData sprite = SpriteData::whole_image("Carrot", image);
  EXPECT_EQ(sprite.name, "Carrot");
  EXPECT_EQ(sprite.image, image);
  EXPECT_EQ(sprite.rect, (Rect{0.0f, 0.0f, 64.0f, 32.0f}));
  EXPECT_EQ(sprite.pivot, Vector2(0.5f, 0.5f));
  EXPECT_EQ(sprite.pixels_per_unit, 100.0f);
}

// Bounds here are a centre and half extents: the extents are size / 2 / ppu, and the centre is
// (0.5 - pivot) * size / ppu. At 50 ppu a 200x100 rect measures 4x2 units, so pivot (1, 1) puts
// the centre at (-2, -1) with extents (2, 1). A ppu of 0 has to give default bounds.
TEST(SpriteData, LocalBoundsFollowRectPivotAndPixelsPerUnit) {
  const struct {
    const char* name;
    Rect rect;
    Vector2 pivot;
    float pixels_per_unit;
    Bounds expected;
  } cases[] = {
      {"centred", {0, 0, 200, 100}, {0.5f, 0.5f}, 100.0f, {{0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f}}},
      {"rect position does not matter", {30, 40, 200, 100}, {0.5f, 0.5f}, 100.0f,
       {{0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f}}},
      {"bottom-left pivot", {0, 0, 200, 100}, {0.0f, 0.0f}, 100.0f, {{1.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}}},
      {"top-right pivot, 50 ppu", {0, 0, 200, 100}, {1.0f, 1.0f}, 50.0f, {{-2.0f, -1.0f, 0.0f}, {2.0f, 1.0f, 0.0f}}},
      {"pivot outside the rect", {0, 0, 100, 100}, {-0.5f, 0.5f}, 100.0f, {{1.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f}}},
      {"no pixels per unit", {0, 0, 100, 100}, {0.5f, 0.5f}, 0.0f, {}},
  };
  for (const auto& c : cases) {
    SpriteData sprite;
    sprite.rect = c.rect;
    sprite.pivot = c.pivot;
    sprite.pixels_per_unit = c.pixels_per_unit;
    EXPECT_EQ(sprite.local_bounds(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace engine
