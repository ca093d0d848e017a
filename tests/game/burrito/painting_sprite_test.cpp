/*
 * Tests wiping a picture away pixel by pixel and drawing it back. The fixture builds a small
 * texture with a known number of opaque pixels, wakes the painter and turns pixel coordinates into
 * world points, so strokes land on chosen rows. PressStep and DragStep are fed those points
 * directly, while the pointer callbacks serve for the checks on activation, pause and release.
 * Nothing is erased before Activate. Results are read from the texture's alpha and from the
 * painter's running count, which have to agree.
 */
#include "game/burrito/painting/painting_sprite.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "burrito_fixture.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace {

using Burrito::testing::BurritoTest;
using PaintingSpriteNamespace::PaintingSprite;

// A 100 x 100 picture whose ten bottom rows are opaque: 1,000 showing pixels.
class PaintingSpriteTest : public BurritoTest {
 protected:
  static constexpr int kSize = 100;
  static constexpr int kOpaqueRows = 10;

  PaintingSpriteTest() {
    AddClip("PaintingOfCactus", 0.5);
    auto picture = engine::Texture::create(kSize, kSize, "picture");
    std::span<std::uint8_t> bytes = picture->pixel_bytes();
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    // Rows are stored from the bottom up, so the first 100 * 10 pixels of 4 bytes, 4,000 bytes in
    // all, form the opaque band.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kSize * kOpaqueRows) * 4; ++i) bytes[i] = 255;
    // Kept inactive until the sprite, the collider and the listener are in place, because the
    // painter reads the picture when it wakes.
    engine::SceneObject& object = Inactive("Picture");
    object.add_component<engine::SpriteRenderer>().sprite =
        engine::Sprite::create(picture, {0, 0, kSize, kSize}, {0.5F, 0.5F}, 100);
    object.add_component<engine::BoxCollider2D>();
    painter = &object.add_component<PaintingSprite>();
    painter->OnPaintComplete().add([this] { ++completions; });
    object.set_active(true);
    Run(0.05);
  }
  // Turns a pixel into a point between the painter's own edges. The + 1 goes with the painter's
  // conversion back: pixel 50 is put 51/100 of the way from left to right.
  engine::Vector3 WorldOf(int x, int y) const {
    return {painter->left + static_cast<float>(x + 1) * (painter->right - painter->left) / kSize,
            painter->bot + static_cast<float>(y + 1) * (painter->top - painter->bot) / kSize, 0};
  }
  std::uint8_t AlphaAt(int x, int y) const {
    // Four bytes per pixel with alpha last: pixel (50, 3) has its alpha at (3 * 100 + 50) * 4 + 3
    // = 1403.
    return std::as_const(*painter->texture).pixel_bytes()[static_cast<std::size_t>(y * kSize + x) * 4 + 3];
  }

  PaintingSprite* painter = nullptr;
  int completions = 0;
};

TEST_F(PaintingSpriteTest, HalfTheShowingPixelsErasedCompletesAndThePictureGoes) {
  EXPECT_EQ(painter->countResultPixels, 1000);
  EXPECT_FALSE(painter->isActive);
  painter->Activate();
  int x = 5;
  // Presses move 21 pixels along the band until 500 of the 1,000 pixels are gone. The wait comes
  // before each press, so the check for no completion always applies to a count below one half.
  while (painter->currentResultPixels < 500) {
    Run(0.35);
    EXPECT_EQ(completions, 0) << painter->currentResultPixels;
    painter->PressStep(WorldOf(x, 4));
    x += 21;
  }
  // Completion is not expected inside the press itself; this wait gives the painter time to notice
  // the count.
  Run(0.35);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(painter->isActive);
  EXPECT_EQ(painter->m_SpriteRenderer->sprite, nullptr);
}

TEST_F(PaintingSpriteTest, RubbingAgainCountsNothingAndTransparentPixelsNeverCount) {
  painter->Activate();
  // Row 50 lies far above the opaque rows 0 to 9, so this stroke touches only pixels that were
  // transparent from the start.
  painter->PressStep(WorldOf(50, 50));
  EXPECT_EQ(painter->currentResultPixels, 0);
  painter->PressStep(WorldOf(50, 3));
  const int erased = painter->currentResultPixels;
  EXPECT_GT(erased, 0);
  EXPECT_EQ(AlphaAt(50, 3), 0);
  // The same spot again: its pixels are already clear, so the count must not grow.
  painter->PressStep(WorldOf(50, 3));
  EXPECT_EQ(painter->currentResultPixels, erased);
}

TEST_F(PaintingSpriteTest, AFastStraightDragErasesTheBandBetweenOnce) {
  painter->Activate();
  // The first step only has a starting point; the second has to fill the 50 pixels between the
  // two.
  painter->DragStep(WorldOf(20, 4));
  painter->DragStep(WorldOf(70, 4));
  EXPECT_TRUE(painter->_isDrag);
  int cleared = 0;
  for (int y = 0; y < kOpaqueRows; ++y) {
    for (int x = 0; x < kSize; ++x) cleared += AlphaAt(x, y) == 0 ? 1 : 0;
  }
  // Column 45 is midway between the two points, and rows 0 and 9 are the edges of the band, so the
  // stroke must span its whole height there.
  EXPECT_EQ(AlphaAt(45, 0), 0);
  EXPECT_EQ(AlphaAt(45, 9), 0);
  // Counting the clear pixels independently shows that overlapping stamps along the drag were each
  // counted once per pixel.
  EXPECT_EQ(painter->currentResultPixels, cleared);
}

TEST_F(PaintingSpriteTest, NoErasingBeforeActivationOrWhilePaused) {
  painter->on_pointer_down();
  painter->on_pointer_drag();
  EXPECT_EQ(painter->currentResultPixels, 0);
  painter->Activate();
  // The painter is active by now, so the pause alone has to block the press.
  KWO::PauseManager::SetPause(true);
  painter->on_pointer_down();
  KWO::PauseManager::SetPause(false);
  EXPECT_EQ(painter->currentResultPixels, 0);
}

TEST_F(PaintingSpriteTest, TheWipingSoundNeedsAFrameThatMovedMoreThanTheRadius) {
  painter->Activate();
  const auto playing = [] { return KWO::AudioController::IsSoundPlaying("PaintingOfCactus", KWO::StreamGroup::FX); };
  painter->DragStep(WorldOf(10, 4));
  painter->DragStep(WorldOf(40, 4));
  // The second step moved 30 pixels and set _isDrag, yet it is silent; the sound comes with the
  // third step, which finds the flag already set.
  EXPECT_FALSE(playing());
  EXPECT_TRUE(painter->_isDrag);
  painter->DragStep(WorldOf(70, 4));
  EXPECT_TRUE(playing());
  painter->on_pointer_up();
  // Release forgets both points, so the next stroke does not get joined to this one.
  EXPECT_FALSE(painter->mouseClickPositonPoint.has_value());
  EXPECT_FALSE(painter->mousePreviousClickPositonPoint.has_value());
}

}  // namespace

namespace {

TEST(PaintingSpriteStartRow, TheHighestShowingRowBelowTheTopElseTheTop) {
  struct Case {
    std::vector<int> showing_rows;
    int expected;
  };
  // Row 7 is the top of this 8-row canvas and is passed over at first: {7, 2} gives 2. It is the
  // answer only if no lower row shows, as for {7} and for the empty list.
  for (const Case& c : {Case{{0, 3}, 3}, Case{{7}, 7}, Case{{7, 2}, 2}, Case{{}, 7}, Case{{6, 7}, 6}}) {
    std::vector<std::uint8_t> example(8 * 8 * 4, 0);
    // One opaque pixel in column 4 is enough to make a row count as showing; for row 3 its alpha
    // is at (3 * 8 + 4) * 4 + 3 = 115.
    for (int row : c.showing_rows) example[static_cast<std::size_t>(row * 8 + 4) * 4 + 3] = 255;
    std::vector<std::uint8_t> copy(example.size(), 0);
    const PixelReveal::Canvas canvas{.copy = copy, .width = 8, .height = 8, .example = example, .example_width = 8,
                                     .example_height = 8, .touched = {}, .rule = PixelReveal::Rule::Erase};
    EXPECT_EQ(PaintingSprite::StartRow(canvas), c.expected) << c.showing_rows.size();
  }
}

TEST_F(PaintingSpriteTest, TheRedrawBringsBackTheWipedPictureAndLogsItsStartRow) {
  painter->Activate();
  painter->PressStep(WorldOf(50, 3));
  ASSERT_EQ(AlphaAt(50, 3), 0);
  const int erased = painter->currentResultPixels;
  painter->AutoDraw(1);
  // Read before any time runs, so the start row must be logged within the AutoDraw call. It is 9,
  // the highest of the ten opaque rows.
  const std::vector<engine::LogRecord> records = log_.records();
  EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const auto& r) { return r.message == "9"; }));
  Run(1);
  EXPECT_EQ(AlphaAt(50, 3), 255);
  // The redraw restores the alpha but leaves the count of erased pixels as it was.
  EXPECT_EQ(painter->currentResultPixels, erased);
}

}  // namespace
