/*
 * Steps a headless engine on the shipped PhysicsSandbox scene and judges taps and drags by their
 * log lines and by where objects end up. A test turns a world point into a screen point through
 * the main camera, injects pointer input there, steps frames so that it takes effect, then
 * searches the captured Info lines. Nothing clears the capture within a test, so a line stays
 * visible to all later checks.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/scenes/scene_manager.hpp"

namespace engine {
namespace {

// The shipped sandbox scene, headless, driven by injected taps and drags.
class PhysicsSandboxTest : public ::testing::Test {
 protected:
  static EngineConfig sandbox_config() {
    EngineConfig config;
    config.asset_root = GAME_ASSET_ROOT;
    config.load_build_list = true;
    config.start_scene = "PhysicsSandbox";
    return config;
  }

  void SetUp() override {
    // Taps are aimed in screen coordinates, so the size is fixed before the first frame and before
    // any point is converted.
    engine_.module_state<RenderWorld>().set_screen_size(320, 180);
    // The start scene boots in the first step, so the camera can be looked up only after it.
    frame();
    camera_ = engine_.module_state<RenderWorld>().main_camera();
    ASSERT_NE(camera_, nullptr);
  }

  void frame() { engine_.step(0.02); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  Vector2 screen(Vector3 world) const {
    const Vector3 s = camera_->world_to_screen(world);
    return {s.x, s.y};
  }
  Vector3 position_of(const char* name) const { return engine_.find(name)->transform().position(); }
  bool logged(const char* line) const { return capture_.contains(LogLevel::Info, line); }

  // Declared before engine_, so it is constructed earlier and destroyed later, and its lifetime
  // covers the engine's whole life.
  LogCapture capture_;
  Engine engine_{sandbox_config()};
  InputInjector inject_{engine_};
  Camera* camera_ = nullptr;
};

TEST_F(PhysicsSandboxTest, TapsReachButtonsAndTheBoxAndADragMovesTheSprite) {
  inject_.tap(screen({-6, 3, 0}));
  frame();
  EXPECT_TRUE(logged("Sandbox: Button A down"));
  EXPECT_TRUE(logged("Sandbox: Button A click"));
  EXPECT_FALSE(logged("Sandbox: Button B"));

  inject_.tap(screen({-3, 2, 0}));
  frame();
  EXPECT_TRUE(logged("Sandbox: Tap Box 3D click"));

  inject_.press(screen({-3, -2, 0}));
  frame();
  // Moves to x = -2.5, -2.0, -1.5 and -1.0 with a frame after each. These values are exact in a
  // float, so the loop does reach -1.0.
  for (float x = -2.5f; x <= -1.0f; x += 0.5f) {
    inject_.move(screen({x, -2, 0}));
    frame();
  }
  inject_.release(screen({-1, -2, 0}));
  frame();
  EXPECT_TRUE(logged("Sandbox: Draggable drag"));
  EXPECT_TRUE(logged("Sandbox: Draggable click"));
  EXPECT_NEAR(position_of("Draggable").x, -1.0f, 0.05f);
  EXPECT_NEAR(position_of("Draggable").y, -2.0f, 0.05f);
}

TEST_F(PhysicsSandboxTest, BubblesRiseIntoTheSurfaceAndTheTippedContainerDropsItsItems) {
  inject_.tap(screen({5, 3, 0}));
  // 150 frames of 0.02 s give 3 simulated seconds for the container to turn over, the bubbles to
  // rise and the items to land.
  frames(150);
  EXPECT_TRUE(logged("Sandbox: Tip Button click"));
  EXPECT_TRUE(logged("Sandbox: Surface trigger enter Bubble 1"));
  EXPECT_TRUE(logged("Sandbox: Surface trigger enter Bubble 2"));
  EXPECT_NEAR(engine_.find("Container")->transform().euler_angles().z, 180.0f, 0.5f);
  for (const char* item : {"Container/Item 1", "Container/Item 2"}) {
    SCOPED_TRACE(item);
    EXPECT_LT(position_of(item).y, -3.5f);
  }
  EXPECT_TRUE(logged("Sandbox: Floor collision enter Item 1"));
  EXPECT_TRUE(logged("Sandbox: Floor collision enter Item 2"));
}

}  // namespace
}  // namespace engine
