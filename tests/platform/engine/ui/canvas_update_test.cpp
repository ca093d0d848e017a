/*
 * Checks what a canvas update redoes after a change and what it leaves alone. The tests let new
 * objects settle with one or more engine steps, make a change, step again and compare the result:
 * logged callbacks, child sizes, visited nodes, raycast hits or a mask's clip. The settling steps
 * matter, because building the objects would otherwise be counted together with the change under
 * test. Every test and every table row works on a fixture of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/ui_mask.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

// Logs each dimension callback by object name and runs an optional reaction.
class SizeWatcher : public Component, public DimensionsChangedHandler {
 public:
  // Not owned, and must be set before the first callback, which uses it unchecked; watched()
  // points it at the fixture's list.
  std::vector<std::string>* log = nullptr;
  std::function<void()> react;

  void on_rect_transform_dimensions_change() override {
    // Logged before the reaction runs, so the list keeps the order in which callbacks began.
    log->push_back(object().name());
    if (react) react();
  }
};

struct Watched : UiFixture {
  std::vector<std::string> calls;

  RectTransform& watched(const std::string& name, Transform* parent, Rect placed = {0, 0, 100, 100}) {
    RectTransform& rect = make(name, parent, placed);
    rect.object().add_component<SizeWatcher>().log = &calls;
    return rect;
  }
  SizeWatcher& watcher(RectTransform& rect) { return *rect.object().get_component<SizeWatcher>(); }
  // Anchors at the parent's corners with a zero delta make the rect fill its parent, so it resizes
  // with the parent without any of its own fields being written.
  void stretch(RectTransform& rect) {
    rect.set_anchor_min({0, 0});
    rect.set_anchor_max({1, 1});
    rect.set_size_delta({0, 0});
  }
  // Returns the callbacks of this one step alone. Writes made since the previous step are reported
  // here, so several of them can be checked together.
  std::vector<std::string> step() {
    calls.clear();
    engine.step();
    return calls;
  }
};

using Names = std::vector<std::string>;

TEST(CanvasUpdate, DimensionCallbacksComeOncePerChangeInHierarchyOrder) {
  Watched f;
  Canvas& canvas = f.canvas("Canvas");
  RectTransform& panel = f.watched("Panel", &canvas.transform());
  f.stretch(panel);
  RectTransform& inner = f.watched("Inner", &panel);
  f.stretch(inner);
  RectTransform& fixed = f.watched("Fixed", &panel, {0, 0, 50, 50});
  RectTransform& other = f.watched("Other", &canvas.transform(), {0, 0, 50, 50});

  EXPECT_EQ(f.step(), Names{}) << "a new rect's first update only records its size";
  EXPECT_EQ(f.step(), Names{});
  f.engine.module_state<RenderWorld>().set_screen_size(1000, 600);
  // The screen resizes the canvas, and the stretched Panel and Inner follow, parent first. Fixed
  // and Other keep their own sizes and stay silent.
  EXPECT_EQ(f.step(), (Names{"Panel", "Inner"}));
  other.set_size_delta({60, 50});
  fixed.set_anchored_position({30, 0});  // moves without resizing
  EXPECT_EQ(f.step(), Names{"Other"});
  fixed.set_size_delta({40, 40});
  other.set_size_delta({70, 50});
  // Fixed comes first because it lies under Panel, an earlier sibling of Other.
  EXPECT_EQ(f.step(), (Names{"Fixed", "Other"}));

  // A callback resizing its own rect is not re-entered; the change is seen at
  // the next update, which calls it once more, then it settles.
  f.watcher(other).react = [&] {
    // The condition ends the chain: 80 becomes 100 in the first callback, the second finds 100 and
    // writes nothing, and the third step is silent.
    if (other.size_delta().x < 100) other.set_size_delta({100, 50});
  };
  other.set_size_delta({80, 50});
  EXPECT_EQ(f.step(), Names{"Other"});
  EXPECT_EQ(f.step(), Names{"Other"});
  EXPECT_EQ(f.step(), Names{});

  // A callback late in the hierarchy resizing a rect in a clean subtree
  // that was walked earlier: that rect is called at the next update.
  f.watcher(other).react = [&] { fixed.set_size_delta({20, 20}); };
  other.set_size_delta({120, 50});
  EXPECT_EQ(f.step(), Names{"Other"});
  // The walk had already passed Fixed when Other's callback shrank it from 40 to 20, so its call
  // comes one step late. It has no reaction of its own, and the next step is empty.
  EXPECT_EQ(f.step(), Names{"Fixed"});
  EXPECT_EQ(f.step(), Names{});
}

// One change to a settled layout and the geometry expected after the next step.
struct LayoutCase {
  const char* change;
  std::function<void(RectTransform& group, RectTransform& deep)> apply;
  std::vector<float> widths;  // of the outer group's children after the change
  std::vector<float> xs;      // their left edges in the group
  float deep_height;          // of the first inner row
};

// An uncontrolled horizontal group of two columns, each a controlled vertical
// group of two rows whose first row holds a deep image.
TEST(CanvasUpdate, LayoutGroupsRerunOnlyWhereTheirInputsChanged) {
  // Before any change the columns are 100 wide with a gap of 10, so their left edges are 0 and
  // 110, and each row has half of the 200 height. Widening the first column to 150 moves the
  // second edge to 150 + 10 = 160.
  const LayoutCase cases[] = {
      {"nothing", [](RectTransform&, RectTransform&) {}, {100, 100}, {0, 110}, 100},
      {"a column's width", [](RectTransform& g, RectTransform&) {
         static_cast<RectTransform&>(g.child(0)).set_size_delta({150, 200});
       }, {150, 100}, {0, 160}, 100},
      {"a deep object's size", [](RectTransform&, RectTransform& deep) { deep.set_size_delta({500, 500}); },
       {100, 100}, {0, 110}, 100},
      {"the group's spacing", [](RectTransform& g, RectTransform&) {
         // Nothing else tells the group about this, so the update has to notice the new spacing
         // itself: 100 + 30 = 130.
         g.object().get_component<HorizontalLayout>()->spacing = 30;
       }, {100, 100}, {0, 130}, 100},
      {"the column order", [](RectTransform& g, RectTransform&) {
         // Resized and moved in the same step: the 150 wide column now comes second, behind 100 +
         // 10.
         static_cast<RectTransform&>(g.child(0)).set_size_delta({150, 200});
         g.child(0).set_as_last_sibling();
       }, {100, 150}, {0, 110}, 100},
      {"a column deactivated", [](RectTransform& g, RectTransform&) { g.child(0).object().set_active(false); },
       {100}, {0}, 100},
      {"a column's height, so its rows share more", [](RectTransform& g, RectTransform&) {
         // The outer group does not control heights, so the 300 stays and the two rows get 150
         // each.
         static_cast<RectTransform&>(g.child(0)).set_size_delta({100, 300});
       }, {100, 100}, {0, 110}, 150},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.change);
    UiFixture f;
    Canvas& canvas = f.canvas("Canvas");
    RectTransform& group = f.make("Group", &canvas.transform(), {0, 0, 400, 200});
    auto& horizontal = group.object().add_component<HorizontalLayout>();
    horizontal.spacing = 10;
    // With control off, the group places the columns but keeps their own sizes. Otherwise they
    // would share the width, (400 - 10) / 2 = 195 each, and the widths in the table would be lost.
    horizontal.control_child_width = false;
    horizontal.control_child_height = false;
    RectTransform* deep = nullptr;
    for (int column = 0; column < 2; ++column) {
      RectTransform& rows = f.make("Column" + std::to_string(column), &group, {0, 0, 100, 200});
      rows.object().add_component<VerticalLayout>();
      for (int row = 0; row < 2; ++row) {
        RectTransform& cell = f.make("Row" + std::to_string(row), &rows);
        // Only the first row of the first column gets the deep image, so a change to it should not
        // disturb the columns or rows above it.
        if (!deep) deep = &f.make("Deep", &cell, {0, 0, 10, 10});
      }
    }
    f.engine.step();
    // Found through the deep object before the change, since a reordering would make child(0) a
    // different column.
    RectTransform& first_row = static_cast<RectTransform&>(*deep->parent());
    c.apply(group, *deep);
    f.engine.step();
    std::vector<float> widths;
    std::vector<float> xs;
    for (Transform* child : group.children()) {
      // A deactivated column keeps its place in the children list but takes no room, so the
      // remaining one starts at 0.
      if (!child->object().active_self()) continue;
      const auto& column = static_cast<RectTransform&>(*child);
      widths.push_back(column.size().x);
      xs.push_back(column.local_position().x + column.rect().x - group.rect().x);
    }
    // Compared exactly, which works because these are small whole numbers; a case with fractional
    // widths would need a tolerance.
    EXPECT_EQ(widths, c.widths);
    EXPECT_EQ(xs, c.xs);
    EXPECT_FLOAT_EQ(first_row.size().y, c.deep_height);
  }
}

using Rects = std::vector<RectTransform*>;

struct CostCase {
  const char* change;
  std::function<void(Rects& panels, Rects& leaves)> apply;
  std::size_t visited;  // nodes the update revisits
  bool rebuilt;         // the tree was walked afresh
};

// A canvas of three panels with four leaves each: 16 nodes. An update
// revisits only the subtrees whose records changed.
TEST(CanvasUpdate, AnUpdateRevisitsOnlyTheDirtySubtreesAndRebuildsOnlyOnStructuralChanges) {
  // A leaf costs 1 visit and a panel 1 + 4 = 5, while the ancestors of a changed node are not
  // counted. A structural change walks everything that is still active: 15 nodes once a leaf is
  // off, 16 when a component is added. Writing back an equal value costs nothing.
  const CostCase cases[] = {
      {"nothing", [](Rects&, Rects&) {}, 0, false},
      {"a value written unchanged", [](Rects& panels, Rects&) { panels[1]->set_size_delta(panels[1]->size_delta()); }, 0,
       false},
      {"one leaf resized", [](Rects&, Rects& leaves) { leaves[5]->set_size_delta({30, 30}); }, 1, false},
      {"one leaf moved by a world write", [](Rects&, Rects& leaves) { leaves[2]->set_position({9, 9, 0}); }, 1, false},
      {"a panel moved", [](Rects& panels, Rects&) { panels[2]->set_anchored_position({40, 0}); }, 5, false},
      {"two leaves in two panels", [](Rects&, Rects& leaves) {
         // Leaves 0 and 11 lie in the first and last panels; the two visits show that neither
         // panel is walked as a whole.
         leaves[0]->set_size_delta({30, 30});
         leaves[11]->set_anchored_position({5, 5});
       }, 2, false},
      {"a leaf deactivated", [](Rects&, Rects& leaves) { leaves[3]->object().set_active(false); }, 15, true},
      {"a component added", [](Rects& panels, Rects&) { panels[0]->object().add_component<Image>(); }, 16, true},
  };
  for (const CostCase& c : cases) {
    SCOPED_TRACE(c.change);
    UiFixture f;
    Canvas& canvas = f.canvas("Canvas");
    Rects panels;
    Rects leaves;
    for (int p = 0; p < 3; ++p) {
      panels.push_back(&f.make("Panel" + std::to_string(p), &canvas.transform(), {p * 200.0f, 0, 150, 150}));
      // Leaves are appended four to a panel, so leaf i belongs to panel i / 4: leaf 5 is the
      // second one in Panel1.
      for (int l = 0; l < 4; ++l) leaves.push_back(f.image("Leaf", *panels.back(), {l * 20.0f, 0, 10, 10}).rect_transform());
    }
    f.engine.step();
    // The first step builds the tree; the second has nothing to do, which gives the zero visits
    // checked below.
    f.engine.step();
    // This count keeps growing over the canvas's life, so it is compared as a difference, whereas
    // the visit count describes the latest update.
    const std::size_t rebuilds = canvas.tree().rebuild_count();
    EXPECT_EQ(canvas.tree().last_visit_count(), 0u) << "a settled canvas";
    c.apply(panels, leaves);
    f.engine.step();
    EXPECT_EQ(canvas.tree().last_visit_count(), c.visited);
    EXPECT_EQ(canvas.tree().rebuild_count(), rebuilds + (c.rebuilt ? 1 : 0));
    // A further step shows that the change was used up and is not visited again.
    f.engine.step();
    EXPECT_EQ(canvas.tree().last_visit_count(), 0u) << "and settled again";
  }
}

TEST(CanvasUpdate, HitTestingFollowsMovesReactivationReparentingAndDestruction) {
  UiFixture f;
  Canvas& canvas = f.canvas("Canvas");  // 1280 x 720, centre (640, 360)
  RectTransform& holder = f.make("Holder", &canvas.transform(), {0, 0, 400, 400});
  Image& image = f.image("Image", holder, {0, 0, 40, 40});
  RectTransform& other = f.make("Other", &canvas.transform(), {300, 0, 100, 100});
  // Gives the name of the frontmost object under the point, or an empty string when nothing is
  // hit.
  const auto hit = [&](Vector2 at) {
    const auto hits = f.ui.raycast_all(at);
    return hits.empty() ? std::string() : hits.front().object->name();
  };
  f.engine.step();
  EXPECT_EQ(hit({640, 360}), "Image");

  holder.set_anchored_position({100, 0});  // a parent's anchored position moves the child
  f.engine.step();
  // Holder now spans x 540 to 940 and still covers this point, but it has no graphic and so cannot
  // be hit.
  EXPECT_EQ(hit({640, 360}), "");
  EXPECT_EQ(hit({740, 360}), "Image");

  image.transform().set_position({540, 300, 0});  // a world write, as a tween makes
  f.engine.step();
  EXPECT_EQ(hit({540, 300}), "Image");

  holder.object().set_active(false);
  f.engine.step();
  EXPECT_EQ(hit({540, 300}), "");
  holder.object().set_active(true);
  f.engine.step();
  // Reactivation must bring the image back at the place last written to it, not where it was first
  // laid out.
  EXPECT_EQ(hit({540, 300}), "Image");

  image.transform().set_parent(&other, false);  // keeps its local values
  f.engine.step();
  const auto& moved = static_cast<RectTransform&>(image.transform());
  // Keeping the local values under a new parent moves the image on screen, so the point to test is
  // read back after the step instead of being worked out by hand.
  const Vector3 centre = moved.position();
  EXPECT_EQ(hit({centre.x, centre.y}), "Image");

  other.object().add_component<CanvasGroup>();
  // The group is settled first, so the next step has to react to the changed flag alone and not to
  // an added component.
  f.engine.step();
  other.object().get_component<CanvasGroup>()->blocks_raycasts = false;
  f.engine.step();
  EXPECT_EQ(hit({centre.x, centre.y}), "");

  f.engine.destroy(image.object());
  f.engine.step();
  f.engine.step();
  // The image was the only graphic on this canvas, so no item may be left behind. The image
  // reference must not be used past its destruction.
  EXPECT_TRUE(canvas.items().empty());
}

TEST(CanvasUpdate, AStretchedGroupRelaysWhenItsParentResizesAroundIt) {
  UiFixture f;
  Canvas& canvas = f.canvas("Canvas");
  RectTransform& frame = f.make("Frame", &canvas.transform(), {0, 0, 200, 200});
  RectTransform& column = f.make("Column", &frame);
  column.set_anchor_min({0, 0});
  column.set_anchor_max({1, 1});
  column.set_size_delta({0, 0});
  column.object().add_component<VerticalLayout>();
  RectTransform& top = f.make("Top", &column);
  f.make("Bottom", &column);
  f.engine.step();
  // The column fills the 200 high frame, and its two rows take 100 each.
  EXPECT_FLOAT_EQ(top.size().y, 100);
  // The column's own fields and local position stay as they were.
  frame.set_size_delta({200, 400});
  f.engine.step();
  EXPECT_FLOAT_EQ(top.size().y, 200);
  // The frame is centred at 360 and now 400 high, so it reaches from 160 to 560; the top row
  // covers 360 to 560, with its middle at 460.
  EXPECT_FLOAT_EQ(top.position().y, 360 + 100);
}

TEST(CanvasUpdate, AWorldCanvasMaskClipFollowsTheCameraThatViewsIt) {
  UiFixture f;  // 1280 x 720; an orthographic size of 5 gives 72 pixels per unit
  SceneObject& eye = f.engine.create_object("Camera");
  eye.transform().set_position({0, 0, -10});
  eye.add_component<Camera>().main = true;
  Canvas& canvas = f.canvas("World");
  canvas.render_mode = RenderMode::WorldSpace;
  // In world space the size is in world units, not pixels: 4 units are 288 pixels on this screen.
  static_cast<RectTransform&>(canvas.transform()).set_size_delta({4, 4});
  canvas.object().add_component<Image>();
  canvas.object().add_component<UiMask>();
  f.image("Inside", canvas.transform(), {0, 0, 2, 2});
  f.engine.step();
  // The items are the mask's own image and then Inside, whose clip is read below; ASSERT guards
  // the indexing and the dereference.
  ASSERT_EQ(canvas.items().size(), 2u);
  ASSERT_TRUE(canvas.items()[1].clip);
  // The mask reaches 2 units left of the centre, which is 2 * 72 = 144 pixels.
  EXPECT_NEAR(canvas.items()[1].clip->x, 640 - 144, 0.01f);
  // Nothing on the canvas changes here. Moving the camera one unit to the right shifts the view of
  // the mask 72 pixels to the left, from 496 to 424, and the update has to pick that up.
  eye.transform().set_position({1, 0, -10});
  f.engine.step();
  EXPECT_NEAR(canvas.items()[1].clip->x, 640 - 144 - 72, 0.01f);
}

}  // namespace
}  // namespace engine::ui
