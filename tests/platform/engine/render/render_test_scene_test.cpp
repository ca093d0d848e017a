#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/png_codec.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "support/render_test_checks.hpp"
#include "support/temp_folder.hpp"

namespace engine::render {
namespace {

// The shipped "RenderTest" scene drawn by the null backend's rasterizer at the
// window's default size, as `game_headless --scene RenderTest` draws it.
struct RenderTestScene {
  LogCapture capture;
  Engine engine{config()};
  std::shared_ptr<NullBackend> backend =
      std::make_shared<NullBackend>(NullBackend::Options{.record = true, .rasterize = true});
  RenderSystem system{engine, backend};

  RenderTestScene() {
    engine.module_state<RenderWorld>().set_screen_size(1280, 720);
    engine.step();
  }
  static EngineConfig config() {
    EngineConfig config;
    config.asset_root = GAME_ASSET_ROOT;
    config.load_build_list = true;
    config.start_scene = "RenderTest";
    return config;
  }
  CpuImage screenshot() {
    test_support::TempFolder folder;
    system.capture_screenshot(folder / "shot.png");
    engine.step();
    return decode_png(fs::read_bytes(folder / "shot.png").value()).value();
  }
};

TEST(RenderTestScene, TheScreenshotShowsEveryAuthoredCase) {
  RenderTestScene t;
  ASSERT_EQ(t.engine.scenes().active().name(), "RenderTest");
  // A texture painted at run time: green is applied (and shown once), red is
  // written after the apply.
  auto texture = Texture::create(100, 100, "painted");
  SpriteRenderer& painted = *t.engine.find("Painted")->get_component<SpriteRenderer>();
  painted.sprite = Sprite::create(texture, {0, 0, 100, 100});
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) texture->set_pixel32(x, y, {0, 255, 0, 255});
  texture->apply();
  t.engine.step();
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) texture->set_pixel32(x, y, {255, 0, 0, 255});

  const CpuImage image = t.screenshot();
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  for (const std::string& failure : test_support::render_test::check_render_test_image(image)) ADD_FAILURE() << failure;
  const test_support::render_test::SceneImage scene(image);
  EXPECT_EQ(scene.at(1, -1), (Color32{0, 255, 0, 255})) << "the colour of the last apply";
  EXPECT_TRUE(t.capture.records().empty()) << t.capture.records().front().message;
}

TEST(RenderTestScene, TheNullLogDrawsInSortOrder) {
  RenderTestScene t;
  t.engine.step();
  const auto& draws = t.backend->last_frame_log().draws;
  auto position = [&](const std::string& path) {
    const auto found = std::find_if(draws.begin(), draws.end(), [&](const DrawRecord& d) { return d.path == path; });
    return found == draws.end() ? -1 : static_cast<int>(found - draws.begin());
  };
  // At order 0 farther first, then orders 1 and 2, then the "interface" layer.
  const std::vector<std::string> drawn_in_order{"Far", "Near", "Blue", "Red", "Green"};
  for (std::size_t i = 0; i + 1 < drawn_in_order.size(); ++i) {
    SCOPED_TRACE(drawn_in_order[i]);
    EXPECT_GE(position(drawn_in_order[i]), 0);
    EXPECT_LT(position(drawn_in_order[i]), position(drawn_in_order[i + 1]));
  }
  // The two rangeless masks raise and lower the stencil; the ranged mask's
  // range holds no renderer, so it draws nothing.
  EXPECT_EQ(std::count_if(draws.begin(), draws.end(), [](const DrawRecord& d) { return d.kind == "mask"; }), 4);
  for (const char* kind : {"sprite", "mask", "line", "particles", "text"}) {
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [&](const DrawRecord& d) { return d.kind == kind; })) << kind;
  }
}

}  // namespace
}  // namespace engine::render
