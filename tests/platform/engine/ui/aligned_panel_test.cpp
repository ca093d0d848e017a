/*
 * Checks that a component which resizes its own panel from a dimension callback comes to rest. The
 * panel is stretched over a canvas, so its size is the canvas size plus the size delta the
 * component writes. Start and the callback run the same calculation, and the tests step the engine
 * several times before reading the delta and the number of calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

// Widens (or heightens) its panel on screens wider than its reference aspect,
// at the first frame and whenever its rect's dimensions change; the change it
// makes is itself a dimension change, which must settle rather than loop.
class PanelAligner : public Component, public DimensionsChangedHandler {
 public:
  float aspect = 16.0f / 9.0f;
  int updates = 0;

  void start() override { update_panel(); }
  void on_rect_transform_dimensions_change() override { update_panel(); }

 private:
  void update_panel() {
    ++updates;
    auto& rect = static_cast<RectTransform&>(transform());
    // Measures the canvas, not the panel, so the aspect does not move with the component's own
    // writes. The panel must sit under a Canvas.
    const Rect screen = object().get_component_in_parent<Canvas>()->pixel_rect();
    // Long side over short side, so 1400 x 700 and 700 x 1400 both give 2.
    const float current = std::max(screen.width, screen.height) / std::min(screen.width, screen.height);
    if (current <= aspect) {
      // Also undoes an earlier widening when the screen returns to the reference aspect.
      rect.set_size_delta({0, 0});
      return;
    }
    const Vector2 size = rect.size();
    if (screen.width > 0 && screen.height > 0 && screen.width > screen.height) {
      // At 1400 x 700 this is (1400 - 1244.44) / 2 = 77.78. It reads only the height, which the
      // write leaves alone, so a repeated call gives the same delta and the changes stop.
      rect.set_size_delta({(size.y * current - size.y * aspect) * 0.5f, 0});
    } else {
      rect.set_size_delta({0, (size.x * current - size.x * aspect) * 0.5f});
    }
  }
};

struct AlignCase {
  int width;
  int height;
  Vector2 settled;
};

TEST(AlignedPanel, ASizeDeltaWrittenFromADimensionCallbackSettlesAtTheScreensExtraWidth) {
  const AlignCase cases[] = {
      {1400, 700, {77.78f, 0}},  // 2:1 landscape, the panel 700 high
      {700, 1400, {0, 77.78f}},  // 2:1 portrait, the panel 700 wide
      {1280, 720, {0, 0}},       // the reference aspect itself
      {1024, 768, {0, 0}},       // narrower
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    UiFixture f(c.width, c.height);
    RectTransform& panel = f.make("Panel", &f.canvas("Canvas").transform());
    panel.set_anchor_min({0, 0});
    panel.set_anchor_max({1, 1});
    panel.set_size_delta({0, 0});
    auto& aligner = panel.object().add_component<PanelAligner>();
    for (int i = 0; i < 4; ++i) f.engine.step();
    EXPECT_NEAR(panel.size_delta().x, c.settled.x, 0.005f);
    EXPECT_NEAR(panel.size_delta().y, c.settled.y, 0.005f);
    const int settled_after = aligner.updates;
    EXPECT_LE(settled_after, 3) << "the start call and at most the callbacks its own change caused";
    // Five further steps without any change must not add a call.
    for (int i = 0; i < 5; ++i) f.engine.step();
    EXPECT_EQ(aligner.updates, settled_after) << "no callback without a change";
  }
}

TEST(AlignedPanel, FollowsTheScreenWhenItTurns) {
  UiFixture f(1400, 700);
  RectTransform& panel = f.make("Panel", &f.canvas("Canvas").transform());
  panel.set_anchor_min({0, 0});
  panel.set_anchor_max({1, 1});
  panel.set_size_delta({0, 0});
  panel.object().add_component<PanelAligner>();
  for (int i = 0; i < 4; ++i) f.engine.step();
  // Makes sure the panel was widened first, so the zero delta below is a real reset.
  ASSERT_NEAR(panel.size_delta().x, 77.78f, 0.005f);
  f.engine.module_state<RenderWorld>().set_screen_size(1280, 720);
  for (int i = 0; i < 4; ++i) f.engine.step();
  EXPECT_EQ(panel.size_delta(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine::ui
