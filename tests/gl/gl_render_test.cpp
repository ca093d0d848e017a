/*
 * Renders one small scene through a real GL window, then compares the screenshot with fixed
 * colours and with an offscreen render of the same camera. The scene layers a red sprite over a
 * blue one and puts a green sprite under a mask. Probe points are computed from the drawable size,
 * so they follow the window's real pixel dimensions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/assets/png_codec.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "support/temp_folder.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/window.hpp"

namespace engine::render {
namespace {

std::shared_ptr<Sprite> solid(Color32 colour, int size) {
  auto texture = Texture::create(size, size, "solid");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) texture->set_pixel32(x, y, colour);
  return Sprite::create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)});
}

// Allows 8 steps of difference per channel for rounding; alpha is not compared.
void expect_close(Color32 actual, Color32 expected) {
  EXPECT_NEAR(actual.r, expected.r, 8);
  EXPECT_NEAR(actual.g, expected.g, 8);
  EXPECT_NEAR(actual.b, expected.b, 8);
}

// Needs a display (Xvfb will do): skipped with a message without one.
class GlRender : public ::testing::Test {
 protected:
  // Window creation can throw, so the window sits in an optional. Skipping here keeps the test
  // body from running, and so from using an empty one; other exception types still fail the test.
  void SetUp() override {
    try {
      window.emplace(WindowOptions{"gl test", 320, 180, true});
    } catch (const InvalidOperationError& error) {
      GTEST_SKIP() << "no GL display: " << error.what();
    }
  }
  std::optional<Window> window;
};

TEST_F(GlRender, WindowCaptureMatchesTheOffscreenRender) {
  Engine engine;
  RenderSystem system(engine, window->make_backend());
  // The world gets the drawable size, which on scaled displays can differ from the requested 320
  // by 180.
  engine.module_state<RenderWorld>().set_screen_size(window->drawable_width(), window->drawable_height());
  SceneObject& camera_object = engine.create_object("Camera");
  camera_object.transform().set_position({0, 0, -10});
  Camera& camera = camera_object.add_component<Camera>();
  camera.main = true;
  camera.background_color = {0.549f, 0.2235f, 0.2235f, 1};
  auto& blue = engine.create_object("blue").add_component<SpriteRenderer>();
  blue.sprite = solid({0, 0, 255, 255}, 200);
  blue.sorting_order = 1;
  auto& red = engine.create_object("red").add_component<SpriteRenderer>();
  red.sprite = solid({255, 0, 0, 255}, 100);
  red.sorting_order = 2;
  red.transform().set_position({0.5f, 0, 0});
  SceneObject& mask_object = engine.create_object("mask");
  mask_object.transform().set_position({-3, 0, 0});
  mask_object.add_component<SpriteMask>().sprite = solid({255, 255, 255, 255}, 100);
  auto& inside = engine.create_object("inside").add_component<SpriteRenderer>();
  inside.sprite = solid({0, 255, 0, 255}, 200);
  inside.transform().set_position({-3, 0, 0});
  inside.mask_interaction = MaskInteraction::VisibleInsideMask;

  test_support::TempFolder folder;
  // The capture is requested before the step that draws the frame, and the file is read after it.
  system.capture_screenshot(folder / "shot.png");
  engine.step();
  const int w = window->drawable_width();
  const int h = window->drawable_height();
  const auto bytes = fs::read_bytes(folder / "shot.png");
  ASSERT_TRUE(bytes.has_value());
  const CpuImage screen = decode_png(*bytes).value();
  ASSERT_EQ(screen.width, w);
  const CpuImage offscreen = system.render_camera_to_image(camera, w, h);
  const int cx = w / 2;
  const int cy = h / 2;
  // The view is 10 units high, so a height of 180 gives 18 pixels per unit. Red is then probed at
  // x = 160 + 9 = 169 and blue at 160 - 14 = 146, where red does not reach.
  const float ppu = h / 10.0f;
  // The background 0.549, 0.2235, 0.2235 times 255 gives 140, 57, 57.
  expect_close(screen.pixel(2, 2), {140, 57, 57, 255});
  expect_close(screen.pixel(cx + static_cast<int>(0.5f * ppu), cy), {255, 0, 0, 255});
  expect_close(screen.pixel(cx - static_cast<int>(0.8f * ppu), cy), {0, 0, 255, 255});
  const int mask_x = cx - static_cast<int>(3 * ppu);
  expect_close(screen.pixel(mask_x, cy), {0, 255, 0, 255});
  // At 0.8 units from the centre the point is outside the 100-pixel mask but within the 200-pixel
  // green sprite, so the background must show.
  expect_close(screen.pixel(mask_x, cy + static_cast<int>(0.8f * ppu)), {140, 57, 57, 255});
  for (const auto& [x, y] : {std::pair{2, 2}, {cx, cy}, {mask_x, cy}, {cx - static_cast<int>(0.8f * ppu), cy}}) {
    expect_close(offscreen.pixel(x, y), screen.pixel(x, y));
  }
}

}  // namespace
}  // namespace engine::render
