/*
 * Runs a scene from the game's assets without a display and clicks and drags in it. The fixture
 * starts the engine on that scene, sets the screen size, attaches the UI to the renderer and steps
 * two frames; tests then look objects up by path and aim the input driver at their rects. Results
 * are read from click counters, the scroll content's position and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/sandbox/overlay_probe.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_input_driver.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {
namespace {

// The shipped "UiTest" scene headless at 1280x720, driven through the input
// helpers as a real pointer would.
struct UiTestScene {
  // Declared before the engine so that it is already recording while the engine starts and loads
  // the scene.
  LogCapture capture;
  Engine engine{config()};
  render::RenderSystem system{engine, std::make_shared<render::NullBackend>()};
  UiInputDriver driver{engine};

  UiTestScene() {
    engine.module_state<RenderWorld>().set_screen_size(1280, 720);
    engine.module_state<UiSystem>().attach(system);
    engine.step();
    engine.step();
  }
  // Static because it runs in the initializer of the engine member, before the later members
  // exist.
  static EngineConfig config() {
    EngineConfig config;
    config.asset_root = GAME_ASSET_ROOT;
    config.load_build_list = true;
    config.start_scene = "UiTest";
    return config;
  }
  RectTransform& rect(std::string_view path) {
    SceneObject* object = engine.find(path);
    EXPECT_NE(object, nullptr) << path;
    return static_cast<RectTransform&>(object->transform());
  }
  // Counts the clicks of the button at `path` (one is added when there is none).
  void count_clicks(std::string_view path, int& clicks) {
    SceneObject& object = rect(path).object();
    Button* button = object.get_component<Button>();
    if (!button) button = &object.add_component<Button>();
    // The listener keeps a reference to the caller's counter, so the counter must stay alive for
    // as long as frames may deliver clicks.
    button->on_click().add_listener([&clicks] { ++clicks; });
  }
};

TEST(UiTestScene, TheButtonClicksOnceAndADragScrollsWithoutClicking) {
  UiTestScene scene;
  int button_clicks = 0;
  int row_clicks = 0;
  scene.count_clicks("UI Canvas/Button", button_clicks);
  scene.count_clicks("UI Canvas/Scroll View/Content/Row 0", row_clicks);
  scene.driver.click(scene.rect("UI Canvas/Button"));
  EXPECT_EQ(button_clicks, 1);

  RectTransform& content = scene.rect("UI Canvas/Scroll View/Content");
  const Vector2 before = content.anchored_position();
  const Vector2 from = UiInputDriver::centre_of(scene.rect("UI Canvas/Scroll View/Content/Row 0"));
  // The pointer goes up by 80 and the content follows it, which raises its anchored y. The drag
  // starts and may end on a clickable row, yet must not count as a click on it.
  scene.driver.drag(from, from + Vector2{0, 80});
  EXPECT_GT(content.anchored_position().y, before.y);
  EXPECT_EQ(row_clicks, 0);
  EXPECT_EQ(button_clicks, 1);
}

TEST(UiTestScene, TheOverlayButtonClicksThroughTheInputHelpers) {
  UiTestScene scene;
  auto* probe = scene.engine.find_object_of_type<sandbox::OverlayProbe>();
  ASSERT_NE(probe, nullptr);
  // Screen fractions turned into pixels: x is 128, and a height of 0.75 measured from the top
  // becomes 0.25 * 720 = 180 from the bottom, the direction the UI uses.
  scene.driver.click({0.1f * 1280, (1.0f - 0.75f) * 720});
  EXPECT_EQ(probe->clicks(), 1);
  // Covers start-up, scene loading and the click, since the capture is older than the engine.
  EXPECT_TRUE(scene.capture.records().empty());
}

}  // namespace
}  // namespace engine::ui
