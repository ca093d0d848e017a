/*
 * Slides a banner panel between its resting height and its shown height and checks where it stands
 * after a known number of frames. The fixture builds one handler on a UI panel and steps a frame,
 * so each test starts from a recorded base position. Position is read back from the panel's rect
 * transform, not from the handler. A step counts 0.1 s, which turns step counts into tween
 * progress.
 */
#include <gmock/gmock.h>

#include "engine/core/method_registry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/ads/banner_handler.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

using engine::Vector2;

// A banner panel standing at (40, -100) that shows at height 60 over 0.5 s.
class BannerHandlerTest : public ShellTest {
 protected:
  BannerHandlerTest() {
    // The panel is placed before the step because the handler records its base position at its
    // first frame, and hiding returns there.
    Rect().set_anchored_position({40, -100});
    handler_._coordShowY = 60;
    handler_._moveTime = 0.5F;
    Step();
  }
  engine::ui::RectTransform& Rect() { return static_cast<engine::ui::RectTransform&>(panel_.transform()); }
  Vector2 At() { return Rect().anchored_position(); }

  engine::SceneObject& panel_ = engine_.create_object_with_transform<engine::ui::RectTransform>("Banner");
  BannerHandler& handler_ = panel_.add_component<BannerHandler>();
};

TEST_F(BannerHandlerTest, SlidesToTheShownHeightAndBackToWhereItStoodAtItsFirstFrame) {
  EXPECT_EQ(handler_._basePosition, engine::Vector3(40, -100, 0));
  EXPECT_EQ(handler_._rect.get(), &Rect());

  handler_.ShowBanner();
  Step(2);
  // The way is 60 - (-100) = 160, and two steps cover 0.2 s of 0.5 s, so a linear slide would
  // stand at -36.
  const float linear = -100 + 160 * 0.4F;
  EXPECT_GT(At().y, linear) << "eases out, ahead of a linear slide";
  EXPECT_LT(At().y, 60);
  EXPECT_EQ(At().x, 40);
  Step(4);
  EXPECT_EQ(At(), Vector2(40, 60));

  ASSERT_TRUE(engine::MethodRegistry::instance().invoke(handler_, "HideBanner"));
  Step(2);
  EXPECT_GT(At().y, -100);
  Step(4);
  EXPECT_EQ(At(), Vector2(40, -100));
}

TEST_F(BannerHandlerTest, TheShowTimerRunsOnScaledTime) {
  engine_.time().set_time_scale(0);
  handler_.StartShowTimer(2);
  Step(30);
  EXPECT_EQ(At(), Vector2(40, -100)) << "no game time passed";

  engine_.time().set_time_scale(1);
  Step(19);
  EXPECT_EQ(At(), Vector2(40, -100)) << "1.9 s of game time";
  Step(2);
  EXPECT_GT(At().y, -100) << "the timer called ShowBanner at 2 s";
  Step(6);
  EXPECT_EQ(At(), Vector2(40, 60));
}

TEST_F(BannerHandlerTest, TheInstanceIsTheLastCreatedHandlerWhileItLives) {
  EXPECT_EQ(BannerHandler::instance().get(), &handler_);
  engine::SceneObject& other = engine_.create_object_with_transform<engine::ui::RectTransform>("Other");
  auto& newer = other.add_component<BannerHandler>();
  EXPECT_EQ(BannerHandler::instance().get(), &newer) << "set at creation, before the first frame";
  engine_.destroy_immediate(other);
  // The older handler is still alive, yet the instance is empty: it does not fall back to an
  // earlier one.
  EXPECT_FALSE(BannerHandler::instance());
}

TEST_F(BannerHandlerTest, WithoutARectTransformTheMovesDoNothing) {
  auto& plain = engine_.create_object("Plain").add_component<BannerHandler>();
  Step();
  EXPECT_FALSE(plain._rect);
  plain.ShowBanner();
  plain.HideBanner();
  Step(6);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

}  // namespace
}  // namespace KWO::testing
