/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into a rect
 * and a local position, first from a table and then through a chain of edits to one child. The
 * rect is relative to the object's own pivot, while the local position places that pivot in the
 * parent's space. In the second test the steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

struct RectCase {
  Vector2 anchor_min, anchor_max, pivot, anchored, size_delta;
  Rect expected_rect;
  Vector2 expected_local;
};

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectInAParentRect) {
  UiFixture f;
  // Parent 200 x 100 with its pivot at the centre: its rect is (-100, -50, 200, 100).
  RectTransform& parent = f.make("Parent", nullptr, {0, 0, 200, 100});
  // Size is the anchor span times the parent's size plus the size delta, and the rect starts at
  // minus pivot times size. Fourth row: 200 - 20 = 180 by 0 + 40 = 40, starting at (-90, -40). The
  // pivot sits at the anchor point, -50 + 100 = 50 in y, moved by the anchored -10 to 40.
  const RectCase cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {-25, -10, 50, 20}, {0, 0}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
      {{0, 0}, {0, 0}, {0, 0}, {10, 5}, {30, 30}, {0, 0, 30, 30}, {-90, -45}},
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 40}, {-90, -40, 180, 40}, {0, 40}},
      {{0.17f, 0}, {1, 0.83f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-83, -41.5f, 166, 83}, {17, -8.5f}},
  };
  for (const RectCase& c : cases) {
    RectTransform& child = f.make("Child", &parent);
    child.set_pivot(c.pivot);
    child.set_anchor_min(c.anchor_min);
    child.set_anchor_max(c.anchor_max);
    child.set_anchored_position(c.anchored);
    child.set_size_delta(c.size_delta);
    const Rect r = child.rect();
    // Compared with a tolerance because anchors such as 0.17 and 0.83 have no exact float value.
    EXPECT_NEAR(r.x, c.expected_rect.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected_rect.y, 1e-3f);
    EXPECT_NEAR(r.width, c.expected_rect.width, 1e-3f);
    EXPECT_NEAR(r.height, c.expected_rect.height, 1e-3f);
    EXPECT_NEAR(child.local_position().x, c.expected_local.x, 1e-3f);
    EXPECT_NEAR(child.local_position().y, c.expected_local.y, 1e-3f);
  }
}

TEST(RectTransform, OffsetsPivotWorldWritesAndParentResizes) {
  UiFixture f;
  RectTransform& parent = f.make("Parent", nullptr, {0, 0, 200, 100});
  RectTransform& child = f.make("Child", &parent, {10, 0, 40, 20});

  const Vector2 max_before = child.offset_max();
  // The offsets were (-10, -10) and (30, 10). Moving the lower one alone resizes the child to
  // 80x60 and shifts its centre, and with it the anchored position, to (-10, -20).
  child.set_offset_min({-50, -50});
  EXPECT_EQ(child.offset_min(), Vector2(-50, -50));
  EXPECT_EQ(child.offset_max(), max_before);

  // A pivot change keeps the anchored position, so the rect moves.
  const Vector3 corner_before = child.world_corners()[0];
  child.set_pivot({0, 0});
  EXPECT_EQ(child.anchored_position(), Vector2(-10, -20));
  EXPECT_NE(child.world_corners()[0].x, corner_before.x);

  // Writing the world position moves the anchored position to match.
  child.set_position(parent.transform_point({30, 20, 0}));
  // Writing back the value just read must change nothing: the local position is worked out from it
  // again, so an anchored position that had not followed the world write would move the child.
  const Vector2 anchored = child.anchored_position();
  child.set_anchored_position(anchored);
  EXPECT_NEAR(child.local_position().x, 30, 1e-3f);
  EXPECT_NEAR(child.local_position().y, 20, 1e-3f);

  // A stretched child follows its parent's size and keeps its offsets.
  RectTransform& fill = f.make("Fill", &parent, {0, 0, 0, 0});
  fill.set_anchor_min({0, 0});
  fill.set_anchor_max({1, 1});
  parent.set_size_delta({400, 300});
  EXPECT_EQ(fill.size(), Vector2(400, 300));
  EXPECT_EQ(fill.anchored_position(), Vector2(0, 0));
  // The parent's pivot is at its centre on the origin, so a width of 400 puts the left edge at
  // -200.
  EXPECT_NEAR(fill.world_corners()[0].x, -200, 1e-3f);
}

}  // namespace
}  // namespace engine::ui
