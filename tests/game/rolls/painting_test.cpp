/*
 * Paints strokes with PaintingRice and PaintingBambuk and checks the pixels, counters and events
 * that result. Each painter shows a clear copy of its picture, and strokes bring the picture's
 * pixels into that copy. Press, drag and release calls drive it by hand, while AutoDraw makes it
 * follow another object as time steps on. Stroke points carry over between calls, so the order of
 * drags, releases and restarts decides whether a joining band appears.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/rolls/painting/painting_bambuk.hpp"
#include "game/rolls/painting/painting_rice.hpp"
#include "rolls_fixture.hpp"

namespace {

using Rolls::testing::RollsTest;

// Pixels per world unit: a 40 x 20 picture covers 0.4 x 0.2 units.
constexpr float kPpu = 100;

// Gives all pixels the same alpha, the fourth byte of each group of four. With a width of zero
// there are no bytes and the loop does not run. The pivot in the middle puts the picture's centre
// at the object's position.
std::shared_ptr<engine::Sprite> Picture(int w, int h, std::uint8_t alpha) {
  auto texture = engine::Texture::create(w, h, "picture");
  std::span<std::uint8_t> bytes = texture->pixel_bytes();
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    bytes[i] = 200;
    bytes[i + 3] = alpha;
  }
  return engine::Sprite::create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5F, 0.5F}, kPpu);
}

class PainterTest : public RollsTest {
 protected:
  // A painter of type T over a picture at the world origin (no sprite: none).
  template <class T>
  T& Painter(std::shared_ptr<engine::Sprite> picture, int radius, bool automatic) {
    // The object stays inactive until the sprite, collider, radius and mode are in place, because
    // the painter reads them during set-up. Activation and one step then complete that set-up. The
    // name also appears in the error message one test expects.
    engine::SceneObject& object = Inactive("Rice");
    object.add_component<engine::SpriteRenderer>().sprite = std::move(picture);
    object.add_component<engine::BoxCollider2D>();
    T& painter = object.add_component<T>();
    painter.m_Radius = radius;
    painter.isAutoDrawing = automatic;
    object.set_active(true);
    Step();
    return painter;
  }
  // The world point that maps to pixel (x, y) of a w x h picture centred at the origin.
  static engine::Vector3 PixelAt(int x, int y, int w, int h) {
    // Undoes the painter's mapping, whose offset of -1 is balanced by the + 1. Pixel 10 of 40
    // gives (10 + 1 - 20) / 100 = -0.09, and back again (-0.09 + 0.2) * 100 - 1 = 10.
    return {(static_cast<float>(x) + 1 - static_cast<float>(w) / 2) / kPpu,
            (static_cast<float>(y) + 1 - static_cast<float>(h) / 2) / kPpu, 0};
  }
  // Reads the painter's own texture, which can be ahead of what has been uploaded.
  static std::uint8_t Alpha(const PaintingBase& painter, int x, int y) {
    return painter.texture->get_pixel32(x, y).a;
  }
};

TEST_F(PainterTest, AMissingPictureIsAnErrorAndLeavesThePainterWithoutACopy) {
  // Covers both ways to have no picture: a null sprite, and a texture of zero width.
  for (auto picture : {std::shared_ptr<engine::Sprite>{}, Picture(0, 4, 255)}) {
    log_.clear();
    auto& painter = Painter<PaintingRice>(picture, 3, false);
    EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "SpriteRenderer sprite is missing or empty on Rice"));
    EXPECT_EQ(painter.texture, nullptr);
    painter.PressStep({0, 0, 0});  // nothing to paint on, and no crash
  }
}

TEST_F(PainterTest, SetUpShowsAClearCopyOfThePictureOverTheCollidersRectangle) {
  auto picture = Picture(40, 20, 255);
  auto& painter = Painter<PaintingBambuk>(picture, 3, false);
  EXPECT_TRUE(painter.isActive);
  EXPECT_EQ(painter.m_Percent, 50);
  EXPECT_FLOAT_EQ(painter.left, -0.2F);
  EXPECT_FLOAT_EQ(painter.top, 0.1F);
  // 40 * 20 = 800 pixels, the whole area.
  EXPECT_EQ(painter.countResultPixels, 800);
  EXPECT_EQ(painter.m_collider2D->size, (engine::Vector2{0.4F, 0.2F}));
  ASSERT_NE(painter.texture, nullptr);
  EXPECT_EQ(painter.texture->count_alpha_above(0), 0U);
  EXPECT_EQ(painter.m_SpriteRenderer->sprite->texture(), painter.texture);
}

TEST_F(PainterTest, CompletionIsAShareOfTheWholeAreaCheckedEveryPointThreeSeconds) {
  int finished = 0;
  PaintingRice::OnFinished().add([&finished] { ++finished; });
  // Half-transparent pixels can be counted again, which makes the doubled count below possible.
  auto picture = Picture(100, 100, 128);
  auto& painter = Painter<PaintingRice>(picture, 10, false);
  painter.PressStep({0, 0, 0});
  const int once = painter.currentResultPixels;
  painter.PressStep({0, 0, 0});
  EXPECT_EQ(painter.currentResultPixels, 2 * once);  // semi-transparent pixels count on every pass
  // Setting the counter directly hits the exact edge: 90 percent of 100 * 100 pixels is 9000, so
  // 8999 must not finish.
  painter.currentResultPixels = 8999;
  // 0.4 s is longer than the 0.3 s between checks, so at least one check has seen 8999.
  Step(4);
  EXPECT_EQ(finished, 0);
  painter.currentResultPixels = 9000;
  Step(3);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(painter.isActive);
  // On completion the original sprite replaces the copy.
  EXPECT_EQ(painter.m_SpriteRenderer->sprite, picture);
  Step(10);
  EXPECT_EQ(finished, 1);
}

TEST_F(PainterTest, TwoStrokesFartherApartThanTheRadiusAreJoinedByABand) {
  // Alpha 128 lets overlapping brushes count in full, so the totals below are plain sums.
  auto picture = Picture(40, 40, 128);
  auto& painter = Painter<PaintingRice>(picture, 4, false);
  // One brush alone, for the count.
  painter.PressStep(PixelAt(10, 10, 40, 40));
  const int brush = painter.currentResultPixels;
  painter.currentResultPixels = 0;
  painter.DragStep(PixelAt(10, 10, 40, 40));
  painter.DragStep(PixelAt(14, 10, 40, 40));  // exactly r away: no band
  EXPECT_EQ(painter.currentResultPixels, 2 * brush);
  // The release drops the stroke point; without it the next drag would be joined to (14, 10).
  painter.on_pointer_up();
  painter.currentResultPixels = 0;
  painter.DragStep(PixelAt(10, 20, 40, 40));
  painter.DragStep(PixelAt(15, 20, 40, 40));  // r + 1: the box i in [11, 14), j in [17, 23)
  EXPECT_EQ(painter.currentResultPixels, 2 * brush + 3 * 6);
  EXPECT_EQ(painter.mouseClickPositonPoint, Roles::Point(15, 20));
}

TEST_F(PainterTest, ABandShowsOnlyWithTheNextStepsUpload) {
  auto& painter = Painter<PaintingRice>(Picture(40, 40, 255), 4, false);
  // Keeps the uploaded image readable, so it can be compared with the painter's texture.
  const auto backend = std::make_shared<engine::render::NullBackend>();
  const auto handle = painter.texture->bind(backend);
  const auto shown = [&](int x, int y) {
    const engine::CpuImage& image = backend->shadow(handle);
    return image.rgba.at((static_cast<std::size_t>(y) * image.width + x) * 4 + 3);
  };
  painter.DragStep(PixelAt(5, 20, 40, 40));
  painter.DragStep(PixelAt(30, 20, 40, 40));
  // (18, 20) lies in the band only, beyond both brushes.
  EXPECT_EQ(Alpha(painter, 18, 20), 255);
  EXPECT_EQ(shown(18, 20), 0);
  EXPECT_EQ(shown(30, 20), 255);
  // The pointer has not moved, so there is no new band; this step just uploads the earlier one.
  painter.DragStep(PixelAt(30, 20, 40, 40));
  EXPECT_EQ(shown(18, 20), 255);
}

TEST_F(PainterTest, TheStrokePointKeepsTheUnclampedPixelAndTheMatsReleaseKeepsIt) {
  auto& painter = Painter<PaintingBambuk>(Picture(40, 40, 255), 4, false);
  painter.DragStep({-5, 0, 0});
  painter.DragStep({-5, 0, 0});
  EXPECT_EQ(painter.x, 0);
  // (-5 + 0.2) * 100 - 1 = -481, while x is clamped to 0 for painting.
  EXPECT_EQ(painter.mouseClickPositonPoint->x, -481);
  painter.on_pointer_up();
  EXPECT_TRUE(painter.mouseClickPositonPoint.has_value());
  EXPECT_FALSE(painter.mousePreviousClickPositonPoint.has_value());
}

TEST_F(PainterTest, AStoppedAutoDrawJoinsItsNextStrokeToTheLastPoint) {
  auto picture = Picture(60, 20, 255);
  auto& painter = Painter<PaintingRice>(picture, 3, true);
  // An automatic painter stays inactive until AutoDraw is called.
  EXPECT_FALSE(painter.isActive);
  engine::SceneObject& paddle = engine_.create_object("Paddle");
  paddle.transform().set_position(PixelAt(8, 10, 60, 20));
  painter.AutoDraw(paddle.ref(), 0);
  Step(2);
  EXPECT_FALSE(painter.m_collider2D->enabled());
  EXPECT_GT(Alpha(painter, 8, 10), 0);
  painter.StopAutoDraw();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "StopDraw"));
  // Moved while drawing is stopped, so the five steps that follow must leave pixel 40 clear.
  paddle.transform().set_position(PixelAt(40, 10, 60, 20));
  Step(5);
  EXPECT_EQ(Alpha(painter, 40, 10), 0);
  painter.AutoDraw(paddle.ref(), 0);
  EXPECT_GT(Alpha(painter, 40, 10), 0);  // the press step paints only the brush
  // Pixel 24 is 16 away from both 8 and 40, far outside a brush of radius 3, so only a band can
  // reach it.
  EXPECT_EQ(Alpha(painter, 24, 10), 0);
  Step();
  EXPECT_GT(Alpha(painter, 24, 10), 0);  // the first drag step's band from the old point
}

TEST_F(PainterTest, TheMatSweepUncoversRowsDownToTheFollowedObjectAndNeverCompletes) {
  auto& painter = Painter<PaintingBambuk>(Picture(30, 20, 255), 3, true);
  auto full = Picture(30, 20, 255);
  // The list has one entry, so index 0 is valid and index 3 at the end throws.
  painter.m_Sprites = {full};
  engine::SceneObject& mat = engine_.create_object("Mat");
  mat.transform().set_position(PixelAt(0, 14, 30, 20));  // row 15 after the rounding
  painter.AutoDraw(mat.ref(), 0);
  Step(2);
  EXPECT_GT(Alpha(painter, 0, 16), 0);
  EXPECT_EQ(Alpha(painter, 0, 15), 0);
  // Swept rows do not add to the completion count.
  EXPECT_EQ(painter.currentResultPixels, 0);
  // The picture's lower edge is at y = -0.1, so the mat is now well below it.
  mat.transform().set_position({0, -1, 0});
  Step(5);
  EXPECT_EQ(painter.texture->count_alpha_above(0), 30U * 20U);  // below the picture: every row
  EXPECT_NE(painter.m_SpriteRenderer->sprite, full);
  EXPECT_THROW(painter.AutoDraw(mat.ref(), 3), engine::IndexOutOfRangeError);
}

}  // namespace
