#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/pizza/scenes/curved_text.hpp"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// With the defaults R = 0.5 × 100 = 50, so the circle is 100π long.
TEST(CurvedTextBend, TheBaselineLiesOnACircleBelowTheOriginWithXAsArcLength) {
  struct Case {
    engine::Vector3 vertex;
    engine::Vector3 expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{25 * kPi, 0, 0}, {50, -50, 0}},     // a quarter turn to the right
      {{-25 * kPi, 0, 0}, {-50, -50, 0}},   // and to the left: an arch
      {{50 * kPi, 0, 0}, {0, -100, 0}},     // half the circle: the bottom
      {{0, 10, 7}, {0, 10, 0}},             // height above the baseline stays; z is dropped
      {{25 * kPi, 10, 0}, {60, -50, 0}},    // height is along the turned up vector
  };
  for (const Case& c : cases) {
    const engine::Vector3 bent = BendAlongArc(c.vertex, 50, 100 * kPi);
    EXPECT_NEAR(bent.x, c.expected.x, 1e-3F) << c.vertex.x << ", " << c.vertex.y;
    EXPECT_NEAR(bent.y, c.expected.y, 1e-3F) << c.vertex.x << ", " << c.vertex.y;
    EXPECT_EQ(bent.z, 0.0F);
  }
}

class CurvedTextTest : public ::testing::Test {
 protected:
  CurvedTextTest() {
    engine::SceneObject& root = engine_.create_object_with_transform<engine::ui::RectTransform>("Canvas");
    root.add_component<engine::ui::Canvas>();
    engine::SceneObject& title = engine_.create_object_with_transform<engine::ui::RectTransform>("Title", &root.transform());
    text_ = &title.add_component<engine::ui::Text>();
    text_->set_text("Pizza menu");
    curved_ = &title.add_component<CurvedText>();
  }
  void Frame() {
    engine_.step_frames(1, 0.1);
    engine_.module_state<engine::ui::UiSystem>().update_canvases();
    text_->mesh();  // as the draw takes it
  }
  float Width() const { return text_->rect_transform()->size_delta().x; }

  engine::Engine engine_;
  engine::ui::Text* text_ = nullptr;
  CurvedText* curved_ = nullptr;
};

TEST_F(CurvedTextTest, TheWidthIsTheArcOfTheWrapAngleAndNonPositiveValuesBecomeTiny) {
  curved_->wrapAngle = 180;
  Frame();
  EXPECT_NEAR(curved_->circumference(), 100 * kPi, 1e-3F);
  EXPECT_NEAR(Width(), 50 * kPi, 1e-3F);

  curved_->radius = 0;
  curved_->scaleFactor = -3;
  Frame();
  EXPECT_FLOAT_EQ(curved_->radius, 0.001F);
  EXPECT_FLOAT_EQ(curved_->scaleFactor, 0.001F);
  EXPECT_NEAR(Width(), 2 * kPi * 0.001F * 0.001F * 0.5F, 1e-9F);
}

TEST_F(CurvedTextTest, AChangeOfTheArcRebuildsTheMeshAtTheNextCanvasUpdate) {
  Frame();
  const std::size_t built = text_->rebuild_count();
  Frame();
  EXPECT_EQ(text_->rebuild_count(), built);  // nothing changed: no rebuild

  // A radius change with the width kept (the wrap angle compensates) still rebuilds.
  curved_->radius = 1;
  curved_->wrapAngle = 180;
  Frame();
  EXPECT_EQ(text_->rebuild_count(), built + 1);
}

}  // namespace
