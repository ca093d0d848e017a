/*
 * Compares the text dump of laid-out UI trees with golden strings, so a change in placement, draw
 * order, raycast flags or clipping shows up as a text difference. A tree is built from the shared
 * fixture's helpers, one frame is stepped, and the dump is taken from a chosen transform.
 * Positions count from the bottom-left corner of the screen with y going up. The goldens depend on
 * the order in which siblings are created as well as on their rects.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/layout_dump.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_mask.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

// The shapes the game's canvas builders make, on a 1280x720 canvas at scale 1:
// a row of three buttons (padding 5, spacing 10), a text row and a masked
// scroll view whose content holds two rows, the second scrolled out of view.
struct BuilderFixture : UiFixture {
  Canvas& root = canvas("Canvas");
  RectTransform& row = make("Row", &root.transform(), {0, 200, 300, 60});
  // Being a member, the view is created before the label made in the constructor body. It is
  // therefore the earlier sibling, and it and its items draw as 3 to 5 while the label draws as 6.
  RectTransform& view = make("View", &root.transform(), {0, -100, 200, 100});

  BuilderFixture() {
    auto& layout = row.object().add_component<HorizontalLayout>();
    layout.spacing = 10;
    layout.padding = {5, 5, 5, 5};
    // The empty rects are filled in by the layout: (300 - 2 * 5 - 2 * 10) / 3 = 90 wide and 60 - 2
    // * 5 = 50 high.
    for (const char* name : {"A", "B", "C"}) image(name, row, {}).object().add_component<Button>();
    RectTransform& label = make("Label", &root.transform(), {0, 100, 300, 40});
    label.object().add_component<Text>().set_text("Hello");
    view.object().add_component<Image>();
    view.object().add_component<UiMask>();
    RectTransform& content = make("Content", &view, {0, 0, 200, 160});
    // Pivot and anchors at the top middle hang the content from the view's top edge at y 310, so
    // its height of 160 reaches down to 150, below the view's bottom at 210.
    content.set_pivot({0.5f, 1.0f});
    content.set_anchor_min({0.5f, 1.0f});
    content.set_anchor_max({0.5f, 1.0f});
    top_anchored(image("Item 1", content, {0, -50, 200, 100}));
    // Its centre is 140 below the content's top: 310 - 140 = 170, so it spans 140 to 200 and lies
    // wholly under the mask's lower edge at 210. It still gets a draw number; the clip rect is
    // what hides it.
    top_anchored(image("Item 2", content, {0, -140, 200, 60})).raycast_target = false;
    auto& scroll = view.object().add_component<ScrollView>();
    scroll.content = content.ref_as<RectTransform>();
    engine.step();
  }
  // Moves the anchors to the parent's top middle and leaves the pivot alone, so an item's y is the
  // distance from the content's top to the item's centre.
  static Image& top_anchored(Image& item) {
    auto& rect = static_cast<RectTransform&>(item.transform());
    rect.set_anchor_min({0.5f, 1.0f});
    rect.set_anchor_max({0.5f, 1.0f});
    return item;
  }
};

TEST(LayoutDump, BuilderShapesMatchTheirGoldenRects) {
  BuilderFixture f;
  // The mask clips the items below it but not the view that carries it. The row and the content
  // have no graphic, which gives them "-" for the draw number and 0 for raycast.
  EXPECT_EQ(layout_dump(f.root.transform()),
            "Canvas active=1 rect=(0.00, 0.00, 1280.00, 720.00) screen=(0.00, 0.00, 1280.00, 720.00) draw=- raycast=0 "
            "clip=none\n"
            "Canvas/Row active=1 rect=(490.00, 530.00, 300.00, 60.00) screen=(490.00, 530.00, 300.00, 60.00) draw=- "
            "raycast=0 clip=none\n"
            "Canvas/Row/A active=1 rect=(495.00, 535.00, 90.00, 50.00) screen=(495.00, 535.00, 90.00, 50.00) draw=0 "
            "raycast=1 clip=none\n"
            "Canvas/Row/B active=1 rect=(595.00, 535.00, 90.00, 50.00) screen=(595.00, 535.00, 90.00, 50.00) draw=1 "
            "raycast=1 clip=none\n"
            "Canvas/Row/C active=1 rect=(695.00, 535.00, 90.00, 50.00) screen=(695.00, 535.00, 90.00, 50.00) draw=2 "
            "raycast=1 clip=none\n"
            "Canvas/View active=1 rect=(540.00, 210.00, 200.00, 100.00) screen=(540.00, 210.00, 200.00, 100.00) draw=3 "
            "raycast=1 clip=none\n"
            "Canvas/View/Content active=1 rect=(540.00, 150.00, 200.00, 160.00) screen=(540.00, 150.00, 200.00, 160.00) "
            "draw=- raycast=0 clip=none\n"
            "Canvas/View/Content/Item 1 active=1 rect=(540.00, 210.00, 200.00, 100.00) screen=(540.00, 210.00, 200.00, "
            "100.00) draw=4 raycast=1 clip=(540.00, 210.00, 200.00, 100.00)\n"
            "Canvas/View/Content/Item 2 active=1 rect=(540.00, 140.00, 200.00, 60.00) screen=(540.00, 140.00, 200.00, "
            "60.00) draw=5 raycast=0 clip=(540.00, 210.00, 200.00, 100.00)\n"
            "Canvas/Label active=1 rect=(490.00, 440.00, 300.00, 40.00) screen=(490.00, 440.00, 300.00, 40.00) draw=6 "
            "raycast=1 clip=none\n");
}

TEST(LayoutDump, CanvasUnitsDifferFromPixelsUnderAScaler) {
  UiFixture f;
  Canvas& root = f.canvas("Canvas");
  // At a scale of 2 the canvas measures 640x360 units. The item's left edge is (640 - 100) / 2 =
  // 270 units, or 540 pixels.
  root.object().add_component<CanvasScaler>().settings.scale_factor = 2.0f;
  Image& item = f.image("Item", root.transform(), {0, 0, 100, 50});
  item.object().set_active(false);
  f.engine.step();
  // An inactive item has no draw number but keeps its rects and its raycast flag. The path starts
  // at the canvas even though the dump starts at the item.
  EXPECT_EQ(layout_dump(item.transform()),
            "Canvas/Item active=0 rect=(270.00, 155.00, 100.00, 50.00) screen=(540.00, 310.00, 200.00, 100.00) draw=- "
            "raycast=1 clip=none\n");
}

}  // namespace
}  // namespace engine::ui
