/*
 * Reloads the demo scene on a narrower and a wider screen than 16:9, and checks the camera's size
 * and the corner objects against it. The screen size has to be set before the load, because the
 * fit and the corner places are worked out as the scene starts.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/screen/get_screen.hpp"
#include "service/core/screen/smart_camera_fit.hpp"
#include "shipped_game.hpp"

namespace {

// The shipped "ScreenFitDemo" scene as `game_headless --scene` starts it, on
// screens of other shapes than the 16:9 it was laid out for.
class ScreenFitDemoTest : public app_testing::ShippedGame {
 protected:
  ScreenFitDemoTest() : ShippedGame("ScreenFitDemo") {}
  // The renderer and the platform facts each hold a screen size, and both must agree.
  void Screen(int width, int height) {
    engine_.module_state<engine::RenderWorld>().set_screen_size(width, height);
    engine_.facts().screen().set_size(width, height);
  }
  engine::Vector3 At(const char* name) { return engine_.find(name)->transform().position(); }
};

TEST_F(ScreenFitDemoTest, TheCameraFitsTheScreenAndTheFruitsSitInItsCorners) {
  struct Case {
    int width;
    int height;
    float size;
  };
  engine_.step();
  // The size is 5 times 16:9 over an aspect halfway between the screen's and 16:9. For 4:3 that is
  // 8.889 / 1.556 = 5.71, and for 2:1 it is 8.889 / 1.889 = 4.71.
  for (const Case& c : {Case{1024, 768, 5 * (16.F / 9) / (4.F / 3 + 0.5F * (16.F / 9 - 4.F / 3))},
                        Case{2160, 1080, 5 * (16.F / 9) / (2 + 0.5F * (16.F / 9 - 2))}}) {
    Screen(c.width, c.height);
    engine_.scenes().load("ScreenFitDemo");
    Step(2);
    ASSERT_EQ(Active(), "ScreenFitDemo");
    const engine::Camera* camera = KWO::GetScreen::FindCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->orthographic_size, c.size, 1e-3) << c.width;
    // The fitting component is gone from the camera by the second frame.
    EXPECT_EQ(camera->object().get_component<KWO::SmartAspectRatio>(), nullptr);
    // Each fruit sits 0.7 units in from both edges of its corner.
    const float left = KWO::GetScreen::left() + 0.7F;
    const float right = KWO::GetScreen::right() - 0.7F;
    const float top = KWO::GetScreen::top() - 0.7F;
    const float bottom = KWO::GetScreen::bottom() + 0.7F;
    for (const auto& [name, x, y] : {std::tuple{"CornerTopLeft", left, top},
                                     {"CornerTopRight", right, top},
                                     {"CornerBottomLeft", left, bottom},
                                     {"CornerBottomRight", right, bottom}}) {
      EXPECT_NEAR(At(name).x, x, 1e-4) << name << " " << c.width;
      EXPECT_NEAR(At(name).y, y, 1e-4) << name << " " << c.width;
    }
  }
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 0u);
}

}  // namespace
