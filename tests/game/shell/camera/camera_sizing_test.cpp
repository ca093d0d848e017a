/*
 * Checks how the screen's shape sets a camera's orthographic size and a panel's width, and how a
 * resolution reduces to a whole ratio. The component tests set the screen size first, add the
 * component to an inactive object, and activate it once its inputs are in place. Start-up code
 * therefore sees the final values, and Step then runs the frames in which later changes happen.
 * The ratio tests call plain functions and need no scene.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/camera/aspect_ratio.hpp"
#include "game/shell/camera/camera_ortho_sizer.hpp"
#include "game/shell/camera/camera_size_script.hpp"
#include "game/shell/camera/rect_transform_aligner.hpp"
#include "game/shell/camera/screen_aspect.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

class CameraSizingTest : public ShellTest {
 protected:
  // The size belongs to the render world, not to a camera, so it must be set before the object
  // under test is activated.
  void Screen(int width, int height) { engine::render_world().set_screen_size(width, height); }
  // The owner is returned inactive, so a test can still add and configure components before
  // anything starts.
  engine::Camera& CameraObject() {
    engine::SceneObject& object = Inactive("Camera");
    return object.add_component<engine::Camera>();
  }
};

TEST_F(CameraSizingTest, TheSizeScriptPicksTheEntryByAspectAndFallsBackToTheFirst) {
  struct Case {
    int width;
    int height;
    int entry;
  };
  // The aspects are about 1.78, 1.6, 1.33, 2.0 and 2.06 for entries 0 to 4. The last two, 2.33 and
  // 1.0, match no entry and so give 0.
  const std::vector<Case> cases = {{1920, 1080, 0}, {1280, 800, 1}, {1024, 768, 2}, {2000, 1000, 3},
                                   {2220, 1080, 4}, {2520, 1080, 0}, {1000, 1000, 0}};
  for (const auto& c : cases) {
    Screen(c.width, c.height);
    EXPECT_EQ(CameraSizeScript::EntryFor(ScreenAspect()), c.entry) << c.width << "x" << c.height;
  }
  // This screen selects entry 4, so the size read below cannot come from the fallback. No Step
  // follows the activation: the script must set the size while it is being activated.
  Screen(2220, 1080);
  engine::Camera& camera = CameraObject();
  camera.object().add_component<CameraSizeScript>();
  camera.object().set_active(true);
  EXPECT_FLOAT_EQ(camera.orthographic_size, 4.9F);
}

TEST_F(CameraSizingTest, TheOrthoSizerEnlargesOnlyNarrowScreensAtTheChosenFrame) {
  struct Case {
    int width;
    int height;
    bool is_start;
    bool after_start;
    std::vector<float> sizes;  // after the first frame, after the second
  };
  // The camera starts at size 5 and a 4:3 screen adds 1. IsStart adds it by the first frame, {6,
  // 6}, IsAfterStart only by the second, {5, 6}, and with neither flag the size stays at 5.
  // Screens of 1.6 and wider add nothing even with both flags set.
  const std::vector<Case> cases = {
      {1024, 768, true, false, {6, 6}}, {1024, 768, false, true, {5, 6}}, {1024, 768, false, false, {5, 5}},
      {1280, 800, true, true, {5, 5}},  {1920, 1080, true, false, {5, 5}},
  };
  for (const auto& c : cases) {
    Screen(c.width, c.height);
    engine::Camera& camera = CameraObject();
    auto& sizer = camera.object().add_component<Zemblo::CameraOrthoSizer>();
    sizer.IsStart = c.is_start;
    sizer.IsAfterStart = c.after_start;
    camera.object().set_active(true);
    Step();
    EXPECT_FLOAT_EQ(camera.orthographic_size, c.sizes[0]) << c.width << " first frame";
    Step();
    EXPECT_FLOAT_EQ(camera.orthographic_size, c.sizes[1]) << c.width << " second frame";
    // The modifier depends on the screen alone: it is 1 at 1024x768 even in the case where both
    // flags are off and the size never changes.
    EXPECT_FLOAT_EQ(sizer.GetOrthoSizeModifier(), c.width == 1024 ? 1.0F : 0.0F);
    // Removing the camera keeps its sizer from running in the frames of the next case.
    engine_.destroy_immediate(camera.object());
  }
}

// With its flags left alone the sizer adds nothing in the first frame, so two calls give 5 + 1 + 1
// = 7. CheckSize is not idempotent: calling it again enlarges the view again.
TEST_F(CameraSizingTest, CheckSizeAddsOnEveryCall) {
  Screen(1024, 768);
  engine::Camera& camera = CameraObject();
  auto& sizer = camera.object().add_component<Zemblo::CameraOrthoSizer>();
  camera.object().set_active(true);
  Step();
  sizer.CheckSize();
  sizer.CheckSize();
  EXPECT_FLOAT_EQ(camera.orthographic_size, 7);
}

TEST_F(CameraSizingTest, TheAlignerWidensAPanelOnAWideLandscapeCanvas) {
  Screen(1400, 700);
  engine::SceneObject& canvas_object = engine_.create_object_with_transform<engine::ui::RectTransform>("Canvas");
  canvas_object.add_component<engine::ui::Canvas>();
  auto& canvas_rect = static_cast<engine::ui::RectTransform&>(canvas_object.transform());
  canvas_rect.set_size_delta({1400, 700});
  engine::SceneObject& panel =
      engine_.create_object_with_transform<engine::ui::RectTransform>("Panel", &canvas_object.transform());
  auto& rect = static_cast<engine::ui::RectTransform&>(panel.transform());
  // Anchors at opposite corners stretch the panel over its parent, so size_delta holds only what
  // is added to the canvas size.
  rect.set_anchor_min({0, 0});
  rect.set_anchor_max({1, 1});
  rect.set_size_delta({0, 0});
  panel.set_active(false);
  auto& aligner = panel.add_component<RectTransformAligner>();
  panel.set_active(true);
  Step();
  EXPECT_NEAR(aligner.Current_aspect(), 2.0F, 1e-6);
  // Half of the width beyond 16:9: 700 * 16 / 9 = 1244.44, and (1400 - 1244.44) / 2 = 77.78.
  EXPECT_NEAR(rect.size_delta().x, 77.78F, 0.005F);
  EXPECT_FLOAT_EQ(rect.size_delta().y, 0);

  // At exactly 16:9 the earlier 77.78 must go back to zero, so UpdatePanel sets the width afresh
  // and does not add to it.
  Screen(1600, 900);
  aligner.UpdatePanel();
  EXPECT_EQ(rect.size_delta(), engine::Vector2(0, 0)) << "no wider than the reference aspect";
}

TEST_F(CameraSizingTest, AspectRatioFindsTheSmallestWholeRatio) {
  struct Case {
    int x;
    int y;
    engine::Vector2 ratio;
  };
  // The result is fully reduced: 2560x1600 divides by 320 to 8:5, not to the familiar 16:10.
  const std::vector<Case> cases = {
      {1920, 1080, {16, 9}}, {2560, 1600, {8, 5}}, {1280, 1024, {5, 4}}, {1000, 1000, {1, 1}}};
  for (const auto& c : cases) EXPECT_EQ(AspectRatio::GetAspectRatio(c.x, c.y), c.ratio) << c.x << "x" << c.y;
  AspectRatio::GetAspectRatio(engine::Vector2(1920, 1080), true);
  EXPECT_TRUE(log_.contains("Aspect ratio is 16:9 (Resolution: 1920x1080)"));
}

// Zero over zero is NaN, which equals nothing, itself included. A search waiting for an equal
// value would never end on it, and x has to be checked with isnan.
TEST_F(CameraSizingTest, AZeroByZeroResolutionReturnsAtOnce) {
  const engine::Vector2 ratio = AspectRatio::GetAspectRatio(0, 0);
  EXPECT_TRUE(std::isnan(ratio.x));
  EXPECT_EQ(ratio.y, 1);
}

}  // namespace
}  // namespace KWO::testing
