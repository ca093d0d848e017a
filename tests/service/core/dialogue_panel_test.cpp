/*
 * Drives a dialogue panel frame by frame and follows three things that change at different
 * moments: the visible flag, the active state of box and blocker, and the scale of the box.
 * Closing clears the flag at once, while the objects stay active until the scale reaches zero.
 * Panels with external links also join the ordered views, where a view on top closes or hides
 * them. A panel test builds its panel, lets a frame pass and then makes its calls; the last test
 * deals with rectangles alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dialog_fixture.hpp"
#include "service/core/ui/rect_transform_utils.hpp"
#include "service/core/views/ordered_views_manager.hpp"

namespace KWO::testing {
namespace {

class DialoguePanelTest : public DialogFixture<DialoguePanel> {
 protected:
  // The services start before the test body because MakePanel places its panel under their canvas.
  void SetUp() override { Boot(); }
};

// A view that only records what it is told.
class CoveringView final : public IOrderedView {
 public:
  // Left empty: the cover matters only through its place in the list of views.
  void OnVisibilityChanged(bool) override {}
};

TEST_F(DialoguePanelTest, APanelStartsClosedWithABlockerHandlerOfItsOwn) {
  DialoguePanel& panel = MakePanel();
  Frames(1);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(Scale(panel), 0.F);
  EXPECT_FALSE(ObjectsShown(panel));
  // The fixture gives the blocker only an image, so this handler was added by the panel itself.
  EXPECT_NE(panel.blocker->get_component<PointerClickHandler>(), nullptr);
  // Starting closed is itself reported, so listeners hear one false before anything was opened.
  EXPECT_EQ(shown_, (std::vector<bool>{false}));
}

TEST_F(DialoguePanelTest, TogglingTwiceAnimatesBackFromTheCurrentScale) {
  DialoguePanel& panel = MakePanel();
  Frames(1);
  panel.TogglePannel();
  EXPECT_TRUE(ObjectsShown(panel));
  Frames(2, 0.05);
  const float reached = Scale(panel);
  EXPECT_GT(reached, 0.2F);
  EXPECT_LT(reached, 1.F);
  panel.TogglePannel();
  // One frame back must land between zero and the reached scale. A close that restarted from full
  // size would jump above it.
  Frames(1, 0.05);
  EXPECT_LT(Scale(panel), reached);
  EXPECT_GT(Scale(panel), 0.F);
  EXPECT_TRUE(ObjectsShown(panel));  // until the animation ends
  Frames(5, 0.05);
  EXPECT_EQ(Scale(panel), 0.F);
  EXPECT_FALSE(ObjectsShown(panel));
  // One event for the start and one for each toggle; the end of an animation adds none.
  EXPECT_EQ(shown_, (std::vector<bool>{false, true, false}));
}

TEST_F(DialoguePanelTest, TheAnimationRunsOnUnscaledTime) {
  DialoguePanel& panel = MakePanel();
  Frames(1);
  // With scaled time stopped, only an animation on unscaled time can reach full scale.
  engine_.time().set_time_scale(0);
  panel.ShowPannel(true, true);
  Frames(5, 0.05);
  EXPECT_FLOAT_EQ(Scale(panel), 1.F);
}

TEST_F(DialoguePanelTest, BlockerClicksDuringTheAnimationAndItsLastFrameAreIgnored) {
  DialoguePanel& panel = MakePanel();
  Frames(1, 0.05);
  panel.ShowPannel(true, true);
  Frames(4, 0.05);  // 0.2 s: the animation's own time, plus the last frame still to pass
  ClickBlocker(panel);
  EXPECT_TRUE(panel.isVisible());
  // Two more frames take the panel past the animation and its last frame, so the same click now
  // closes it.
  Frames(2, 0.05);
  ClickBlocker(panel);
  EXPECT_FALSE(panel.isVisible());
  Frames(5, 0.05);
  EXPECT_FALSE(ObjectsShown(panel));
}

TEST_F(DialoguePanelTest, APanelWithExternalLinksIsAnOrderedViewAndClosesWhenCovered) {
  // The flag is set in the configure step, before the creation callback runs.
  DialoguePanel& linked = MakePanel([](DialoguePanel& p) { p.contains_external_links = true; });
  Frames(1);
  // With false as the second argument the panel opens at full size without waiting for frames.
  linked.ShowPannel(true, false);
  EXPECT_TRUE(OrderedViewsManager::IsVisibilityAny());
  auto cover = std::make_shared<CoveringView>();
  OrderedViewsManager::AddView(cover, 0);
  EXPECT_FALSE(linked.isVisible());
  Frames(5, 0.05);
  EXPECT_FALSE(ObjectsShown(linked));
  OrderedViewsManager::RemoveView(cover);
  EXPECT_FALSE(linked.isVisible());  // uncovering does not reopen it
  EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
}

TEST_F(DialoguePanelTest, APanelWithoutExternalLinksIsNeverRegistered) {
  DialoguePanel& plain = MakePanel();
  Frames(1);
  plain.ShowPannel(true, false);
  // Activating the view by hand must not register it either.
  plain.ActivateView();
  EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
  OrderedViewsManager::AddView(std::make_shared<CoveringView>(), 0);
  EXPECT_TRUE(plain.isVisible());
  EXPECT_TRUE(ObjectsShown(plain));
}

TEST_F(DialoguePanelTest, WithoutDisableOnOverlapACoveredPanelOnlyHidesItsObjects) {
  DialoguePanel& panel = MakePanel([](DialoguePanel& p) {
    p.contains_external_links = true;
    p.disable_on_overlap_view = false;
  });
  Frames(1);
  panel.ShowPannel(true, false);
  auto cover = std::make_shared<CoveringView>();
  OrderedViewsManager::AddView(cover, 0);
  // Only the objects are switched off. The flag and the scale stay as they were, so uncovering
  // just has to switch the objects on again.
  EXPECT_FALSE(ObjectsShown(panel));
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(Scale(panel), 1.F);
  OrderedViewsManager::RemoveView(cover);
  EXPECT_TRUE(ObjectsShown(panel));
}

TEST_F(DialoguePanelTest, CenterPivotKeepsTheRectangleWhereItWas) {
  struct Case {
    engine::Vector2 pivot;
    engine::Vector2 position;
    engine::Vector2 size;
    engine::Vector3 scale;
  };
  // Moving the pivot has to be made up for in the position, scaled by the local scale. In the
  // first row the pivot moves by half of 100 x 50, so the position goes from 10, 20 to 60, 45. In
  // the third row the scale of 2 doubles the shift to 60, -30. A negative scale turns the shift
  // around, and a centred pivot needs none.
  const Case cases[] = {
      {{0, 0}, {10, 20}, {100, 50}, {1, 1, 1}},
      {{1, 1}, {-30, 5}, {80, 40}, {1, 1, 1}},
      {{0, 1}, {0, 0}, {60, 30}, {2, 2, 1}},
      {{0.25F, 0.75F}, {15, -15}, {40, 120}, {-1, 1, 1}},
      {{0.5F, 0.5F}, {7, 7}, {10, 10}, {2, -1, 1}},
  };
  engine::SceneObject& parent = Child("Parent", ServiceContainer::canvas().object());
  for (const Case& c : cases) {
    auto& rect = static_cast<engine::ui::RectTransform&>(Child("Rect", parent).transform());
    rect.set_pivot(c.pivot);
    rect.set_anchored_position(c.position);
    rect.set_size_delta(c.size);
    rect.set_local_scale(c.scale);
    const auto before = rect.world_corners();
    RectTransformUtils::CenterPivot(rect);
    EXPECT_EQ(rect.pivot(), (engine::Vector2{0.5F, 0.5F}));
    const auto after = rect.world_corners();
    for (int corner = 0; corner < 4; ++corner) {
      EXPECT_NEAR(after[corner].x, before[corner].x, 1e-3) << c.pivot.x << "," << c.pivot.y;
      EXPECT_NEAR(after[corner].y, before[corner].y, 1e-3) << c.pivot.x << "," << c.pivot.y;
    }
  }
  // The product of no vectors is one, so an empty list changes nothing; otherwise x and y are
  // multiplied separately.
  EXPECT_EQ(RectTransformUtils::MultiplyV2({}), engine::Vector2::one());
  EXPECT_EQ(RectTransformUtils::MultiplyV2({{2, 3}, {4, -1}}), (engine::Vector2{8, -3}));
}

}  // namespace
}  // namespace KWO::testing
