/*
 * Checks what the render step does with a whole scene: the order of draws and cameras, batching,
 * masks, screenshots and texture uploads. Each test arranges objects through RenderFixture, steps
 * the engine and compares the backend's log or single pixels. Several tests change one setting
 * between steps, so each later check also shows that the change takes effect in the next frame.
 */
#include <gtest/gtest.h>

#include "engine/assets/png_codec.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/sprite_mask.hpp"
#include "platform/engine/render/render_fixture.hpp"
#include "support/temp_folder.hpp"

namespace engine::render::testing {
namespace {

struct SortRow {
  const char* name;
  const char* layer;
  std::int32_t order;
  float z;
};

TEST(RenderStep, SortsByLayerThenOrderThenDistanceThenCreation) {
  RenderFixture f;
  const auto sprite = RenderFixture::solid_sprite({255, 255, 255, 255}, 10);
  // Orders 40000 and -32769 lie outside the signed 16-bit range, so they would sort wrongly if cut
  // to that size. "ui_low" has a low order but a later layer, so it still comes last. The camera
  // is at z -10, which makes z 0.1 the farther of the pair and draws it first.
  const std::vector<SortRow> rows{
      {"ui_low", "interface", -5, 0},   {"big_order", "Default", 40000, 0}, {"near", "Default", 1, -0.1f},
      {"far", "Default", 1, 0.1f},      {"tie_first", "Default", 0, 0},     {"tie_second", "Default", 0, 0},
      {"negative", "Default", -32769, 0}, {"unknown_layer", "nope", -1, 0},
  };
  // Started before any layer name is set, so it sees the warning about "nope".
  LogCapture capture;
  for (const SortRow& row : rows) {
    SpriteRenderer& renderer = f.add_sprite(row.name, sprite, {0, 0, row.z});
    renderer.set_sorting_layer_name(row.layer);
    renderer.sorting_order = row.order;
  }
  // The same unknown name a second time: the single warning expected below shows that it is
  // reported once, while both sprites sort as if in the default layer.
  f.add_sprite("second_unknown", sprite).set_sorting_layer_name("nope");
  f.engine.step();
  // second_unknown has order 0 and was created last: after the other ties.
  EXPECT_EQ(f.drawn(), (std::vector<std::string>{"negative", "unknown_layer", "tie_first", "tie_second",
                                                 "second_unknown", "far", "near", "big_order", "ui_low"}));
  EXPECT_EQ(capture.count(LogLevel::Warning), 1u);
}

TEST(RenderStep, CamerasDrawByDepthAndEqualDepthsInCreationOrder) {
  RenderFixture f;  // its camera: depth 0, the whole screen
  auto add_camera = [&](float depth, Rect rect) {
    auto& camera = f.engine.create_object("Camera").add_component<Camera>();
    camera.depth = depth;
    camera.rect = rect;
  };
  // Each viewport width identifies its camera on the 160-pixel screen: 0.5 gives 80 and 0.25 gives
  // 40. The two at depth -1 run first (80, 40), then the fixture's own (160) and the other at
  // depth 0 (80).
  add_camera(-1, {0, 0, 0.5f, 1});
  add_camera(0, {0.5f, 0, 0.5f, 1});
  add_camera(-1, {0, 0, 0.25f, 1});
  f.engine.step();
  std::vector<int> widths;
  for (const PassRecord& pass : f.backend->log().passes) widths.push_back(pass.viewport.width);
  EXPECT_EQ(widths, (std::vector<int>{80, 40, 160, 80}));
}

TEST(RenderStep, SharedStateBatchesAndStateChangesSplit) {
  RenderFixture f;
  const auto red = RenderFixture::solid_sprite({255, 0, 0, 255}, 10);
  const auto blue = RenderFixture::solid_sprite({0, 0, 255, 255}, 10);
  for (int i = 0; i < 3; ++i) f.add_sprite("r" + std::to_string(i), red).sorting_order = i;
  f.add_sprite("b", blue).sorting_order = 3;
  SpriteRenderer& tinted = f.add_sprite("b_tinted", blue);
  tinted.sorting_order = 4;
  // The texture is the same as for "b", so only the material's colour can force the third batch.
  tinted.material().set_color({1, 1, 1, 0.5f});
  f.engine.step();
  const FrameLog& log = f.backend->log();
  // Draws are logged per item even when they share a batch: five draws, three batches.
  ASSERT_EQ(log.draws.size(), 5u);
  EXPECT_EQ(log.batch_count, 3);
  EXPECT_EQ(log.draws[2].batch, 0);
  EXPECT_EQ(log.draws[3].batch, 1);
  EXPECT_EQ(log.draws[4].batch, 2);
  EXPECT_EQ(log.draws[0].vertex_count, 4);
}

TEST(RenderStep, PaintsLaterItemsOverEarlierOnesAndScreenshotsKeepTheTopRowOnTop) {
  RenderFixture f(160, 90);
  // 9 pixels per unit: the top sprite covers rows 83..87 of 90.
  f.add_sprite("top", RenderFixture::solid_sprite({255, 0, 0, 255}, 50), {0, 4.5f, 0});
  f.add_sprite("blue", RenderFixture::solid_sprite({0, 0, 255, 255}, 100)).sorting_order = 1;
  f.add_sprite("red", RenderFixture::solid_sprite({255, 0, 0, 255}, 50)).sorting_order = 2;
  test_support::TempFolder folder;
  const std::string path = folder.path() + "/shot.png";
  // Only a request; the file is written during the step that follows.
  f.system.capture_screenshot(path);
  f.engine.step();
  EXPECT_EQ(f.screen_pixel(80, 45), (Color32{255, 0, 0, 255}));  // red over blue
  // Blue is 9 pixels wide and red 4.5, both centred at x 80. Red ends at 82.25 and blue at 84.5,
  // so pixel 83 shows blue alone.
  EXPECT_EQ(f.screen_pixel(80 + 3, 45), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(f.screen_pixel(2, 2), (Color32{0, 0, 0, 255}));  // background

  const auto bytes = fs::read_bytes(path);
  ASSERT_TRUE(bytes.has_value());
  const auto image = decode_png(*bytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 160);
  // Decoded rows count from the bottom as on the screen. A file written upside down would have the
  // sprite near row 4 and background here.
  EXPECT_EQ(image->pixel(80, 85), (Color32{255, 0, 0, 255}));  // the top sprite is at the top
  EXPECT_EQ(image->pixel(80, 1), (Color32{0, 0, 0, 255}));
}

TEST(RenderStep, ScheduledScreenshotsAreWrittenInTheFirstFrameAtOrPastTheirTime) {
  RenderFixture f;
  test_support::TempFolder folder;
  // The list is deliberately not in time order. The time 0.15 falls between frames and is served
  // at 0.2, together with "third.png"; 5.0 is never reached.
  f.system.schedule_screenshots({{folder / "late.png", 0.15}, {folder / "first.png", 0.0}, {folder / "never.png", 5.0},
                                 {folder / "third.png", 0.2}});
  // Known from the frame's start (headless runs rasterize only those frames).
  std::vector<bool> due;
  f.engine.hooks().add(FramePhase::FrameStart, [&] { due.push_back(f.system.screenshot_due()); });
  // Frames run at unscaled times 0, 0.1 and 0.2; each file is written once.
  const std::vector<std::vector<std::string>> expected{
      {"first.png"}, {"first.png"}, {"first.png", "late.png", "third.png"}};
  for (const auto& files : expected) {
    f.engine.step(0.1);
    std::vector<std::string> written;
    for (const char* name : {"first.png", "late.png", "third.png", "never.png"}) {
      // A file not written yet reads as an empty optional, so this collects what exists after the
      // frame.
      if (fs::read_bytes(folder / name).has_value()) written.emplace_back(name);
    }
    EXPECT_EQ(written, files) << f.engine.time().frame_count();
  }
  // The second frame, at 0.1 s, has nothing due.
  EXPECT_EQ(due, (std::vector<bool>{true, false, true}));
}

TEST(RenderStep, MasksIncrementBeforeTheirFirstRendererAndDecrementAfterTheLast) {
  RenderFixture f;
  const auto sprite = RenderFixture::solid_sprite({255, 255, 255, 255}, 20);
  f.add_sprite("plain", sprite).sorting_order = 0;
  SpriteRenderer& inside = f.add_sprite("inside", sprite);
  inside.sorting_order = 1;
  inside.mask_interaction = MaskInteraction::VisibleInsideMask;
  SpriteRenderer& outside = f.add_sprite("outside", sprite);
  outside.sorting_order = 2;
  outside.mask_interaction = MaskInteraction::VisibleOutsideMask;
  SceneObject& mask_object = f.engine.create_object("mask");
  auto& mask = mask_object.add_component<SpriteMask>();
  // Without a custom range the mask applies to all masked renderers. It is still drawn only just
  // before the first of them, so "plain" comes ahead of it.
  mask.sprite = sprite;
  f.engine.step();
  EXPECT_EQ(f.drawn(), (std::vector<std::string>{"plain", "mask", "inside", "outside", "mask"}));
  const auto& draws = f.backend->log().draws;
  EXPECT_EQ(draws[1].stencil, StencilOp::Increment);
  EXPECT_EQ(draws[2].stencil, StencilOp::TestInside);
  EXPECT_EQ(draws[3].stencil, StencilOp::TestOutside);
  EXPECT_EQ(draws[4].stencil, StencilOp::Decrement);

  // A ranged mask covering orders (0, 1] clips only "inside"; moving its front
  // order to 2 at run time takes "outside" in as well.
  mask.is_custom_range_active = true;
  mask.back_sorting_order = 0;
  mask.front_sorting_order = 1;
  // With order 2 outside the range, the decrement moves up to directly after "inside".
  f.engine.step();
  EXPECT_EQ(f.drawn(), (std::vector<std::string>{"plain", "mask", "inside", "mask", "outside"}));
  mask.front_sorting_order = 2;
  f.engine.step();
  EXPECT_EQ(f.drawn(), (std::vector<std::string>{"plain", "mask", "inside", "outside", "mask"}));

  // A material override beats the renderer's own setting.
  auto no_mask = std::make_shared<Material>();
  // None differs from the default Inherit: it switches masking off even though the renderer asks
  // for it.
  no_mask->set_mask_override(Material::MaskOverride::None);
  outside.set_shared_material(no_mask);
  f.engine.step();
  EXPECT_EQ(f.drawn(), (std::vector<std::string>{"plain", "mask", "inside", "mask", "outside"}));
  // Draw 4 is "outside", now drawn with no stencil test at all.
  EXPECT_EQ(f.backend->log().draws[4].stencil, StencilOp::None);

  mask_object.set_active(false);
  f.engine.step();
  // With the mask inactive, no mask draws remain, but the masked renderers are still submitted.
  EXPECT_EQ(f.drawn(), (std::vector<std::string>{"plain", "inside", "outside"}));
}

TEST(RenderStep, MaskedRenderersShowOnlyInsideOrOutsideTheShape) {
  RenderFixture f(100, 100);
  // The size is half the visible height, so 100 pixels show exactly one unit and the sprite fills
  // the screen.
  f.camera->orthographic_size = 0.5f;  // one unit across the screen
  SpriteRenderer& inside = f.add_sprite("inside", RenderFixture::solid_sprite({0, 255, 0, 255}, 100));
  inside.mask_interaction = MaskInteraction::VisibleInsideMask;
  // A mask covering the left half of the screen.
  SceneObject& mask_object = f.engine.create_object("mask");
  mask_object.transform().set_position({-0.25f, 0, 0});
  auto& mask = mask_object.add_component<SpriteMask>();
  // The sprite takes 50 of the texture's 100 columns, so it is half a unit wide. Centred at x
  // -0.25 it spans -0.5 to 0, which is screen columns 0 to 49: pixel 20 is inside and pixel 80
  // outside.
  mask.sprite = Sprite::create(RenderFixture::solid_sprite({255, 255, 255, 255}, 100)->texture(), {0, 0, 50, 100});
  f.engine.step();
  EXPECT_EQ(f.screen_pixel(20, 50), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(f.screen_pixel(80, 50), (Color32{0, 0, 0, 255}));
  inside.mask_interaction = MaskInteraction::VisibleOutsideMask;
  f.engine.step();
  EXPECT_EQ(f.screen_pixel(20, 50), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(f.screen_pixel(80, 50), (Color32{0, 255, 0, 255}));
}

TEST(RenderStep, PixelsWrittenAfterTheLastApplyAreNotDrawn) {
  RenderFixture f(100, 100);
  f.camera->orthographic_size = 0.5f;
  auto sprite = RenderFixture::solid_sprite({255, 0, 0, 255}, 100);
  f.add_sprite("paint", sprite);
  f.engine.step();  // first use uploads the red texture
  // The texture the sprite already draws with, so the new pixels need no new sprite.
  Texture& texture = *sprite->texture();
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) texture.set_pixel32(x, y, {0, 255, 0, 255});
  // Green is what this apply() hands over; the blue written afterwards stays pending, so the next
  // frame must show green.
  texture.apply();
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) texture.set_pixel32(x, y, {0, 0, 255, 255});
  f.engine.step();
  EXPECT_EQ(f.screen_pixel(50, 50), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine::render::testing
