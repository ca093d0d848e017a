/*
 * Drives toggles, sliders, scroll views, scrollbars and outlines on a real canvas and checks what
 * they notify, where they place their parts and what the pointer reaches. Fixtures build the
 * object tree; tests then change state through setters or through simulated pointer events at
 * screen points, where the canvas centre is (640, 360). Layout, the first group check and scroll
 * motion happen in engine.step(), so a test steps before it reads them. Listeners append to
 * vectors, so both the number and the order of notifications can be compared.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/outline.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_mask.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

// The members are built in order: the group hangs under the canvas, and toggle() hangs its boxes
// under the group. A toggle does not join the group until a test calls set_group.
struct ToggleFixture : UiFixture {
  Canvas& root = canvas("Canvas");
  ToggleGroup& group = make("Group", &root.transform(), {0, 0, 600, 100}).object().add_component<ToggleGroup>();
  std::vector<std::string> log;

  Toggle& toggle(const std::string& name, float x, bool on) {
    Image& box = image(name, group.transform(), {x, 0, 100, 100});
    auto& toggle = box.object().add_component<Toggle>();
    toggle.graphic = image(name + "Mark", box.transform(), {0, 0, 50, 50}).ref_as<Graphic>();
    // The starting state is set silently, so the log holds changes made by the test and not the
    // setup.
    toggle.set_is_on_without_notify(on);
    toggle.on_value_changed().add_listener([this, name](bool v) { log.push_back(name + (v ? " on" : " off")); });
    return toggle;
  }
};

TEST(Toggle, NotifiesOnChangesOnlyAndShowsItsMark) {
  ToggleFixture f;
  Toggle& t = f.toggle("T", 0, true);
  // The toggle is already on, so this is no change and must not notify.
  t.set_is_on(true);
  EXPECT_TRUE(f.log.empty());
  f.engine.step();
  f.click({640, 360});
  EXPECT_EQ(f.log, std::vector<std::string>{"T off"});
  EXPECT_TRUE(t.graphic->hidden());
  t.set_interactable(false);
  // A toggle that is not interactable ignores the click, so it stays off from the click before.
  f.click({640, 360});
  EXPECT_FALSE(t.is_on());
}

TEST(ToggleGroup, KeepsOneOnAndNeverTurnsOneOnItself) {
  ToggleFixture f;
  Toggle& a = f.toggle("A", -200, true);
  Toggle& b = f.toggle("B", 0, true);
  Toggle& c = f.toggle("C", 200, false);
  for (Toggle* t : {&a, &b, &c}) t->set_group(&f.group);
  f.engine.step();  // the first update leaves the first in sibling order on
  EXPECT_EQ(f.log, std::vector<std::string>{"B off"});
  f.log.clear();

  // C sits 200 right of the centre. The old toggle reports off before the new one reports on, and
  // the log checks that order.
  f.click({640 + 200, 360});
  EXPECT_EQ(f.log, (std::vector<std::string>{"A off", "C on"}));
  f.log.clear();
  f.click({640 + 200, 360});  // the only one on stays on
  c.set_is_on(false);
  EXPECT_TRUE(c.is_on());
  EXPECT_TRUE(f.log.empty());

  // With this flag the last toggle may go off, and the following step must not turn one back on.
  f.group.allow_switch_off = true;
  c.set_is_on(false);
  EXPECT_FALSE(f.group.any_on());
  f.engine.step();
  EXPECT_FALSE(f.group.any_on());
}

TEST(Slider, ClampsRoundsAndPlacesFillAndHandle) {
  UiFixture f;
  Canvas& canvas = f.canvas("Canvas");
  RectTransform& track = f.make("Slider", &canvas.transform(), {0, 0, 400, 20});
  auto& slider = track.object().add_component<Slider>();
  slider.fill_rect = f.make("Fill", &track, {0, 0, 0, 0}).ref_as<RectTransform>();
  slider.handle_rect = f.make("Handle", &track, {0, 0, 10, 0}).ref_as<RectTransform>();
  std::vector<float> values;
  slider.on_value_changed().add_listener([&](float v) { values.push_back(v); });
  slider.set_range(0, 100);
  // 150 is clamped to 100 and notifies; the next set of 100 is no change and stays silent. With
  // whole numbers on, 24.6 rounds to 25, so the listener sees 100 and then 25.
  slider.set_value(150);
  slider.set_value(100);
  slider.set_whole_numbers(true);
  slider.set_value(24.6f);
  EXPECT_EQ(values, (std::vector<float>{100, 25}));
  EXPECT_EQ(slider.normalized_value(), 0.25f);
  f.engine.step();
  // The value 25 in 0 to 100 is 0.25 of the track. The fill's right anchor lands there, making it
  // 0.25 x 400 = 100 wide, and the handle is anchored at the same share.
  EXPECT_EQ(slider.fill_rect->anchor_max(), Vector2(0.25f, 1));
  EXPECT_NEAR(slider.fill_rect->size().x, 100, 1e-3f);
  EXPECT_EQ(slider.handle_rect->anchor_min(), Vector2(0.25f, 0));
}

// A 200 x 100 viewport at the screen centre with a mask and ten 50-high rows
// of buttons (500 high), content anchored at the top.
struct ScrollFixture : UiFixture {
  Canvas& root = canvas("Canvas");
  Image& frame_image = image("Scroll", root.transform(), {0, 0, 200, 100});
  ScrollView& scroll = frame_image.object().add_component<ScrollView>();
  RectTransform& content = make("Content", &frame_image.transform());
  std::vector<int> clicks;

  ScrollFixture() {
    frame_image.object().add_component<UiMask>();
    scroll.horizontal = false;
    // The content stretches across the viewport and hangs from its top edge. With the pivot at the
    // top, an anchored y of 0 shows the first row and a larger y moves the content up to show
    // later rows.
    content.set_anchor_min({0, 1});
    content.set_anchor_max({1, 1});
    content.set_pivot({0.5f, 1});
    content.set_anchored_position({0, 0});
    content.set_size_delta({0, 500});
    scroll.content = content.ref_as<RectTransform>();
    for (int i = 0; i < 10; ++i) {
      Image& row = image("Row" + std::to_string(i), content, {0, -25.0f - 50.0f * static_cast<float>(i), 200, 50});
      RectTransform& rect = *rect_of(row.transform());
      // Changing the anchors changes what the anchored position is measured from, so the position
      // is set again afterwards. Row i is centred 25 + 50i below the content's top: row 2 at 125
      // spans 100 to 150.
      rect.set_anchor_min({0.5f, 1});
      rect.set_anchor_max({0.5f, 1});
      rect.set_anchored_position({0, -25.0f - 50.0f * static_cast<float>(i)});
      row.object().add_component<Button>().on_click().add_listener([this, i] { clicks.push_back(i); });
    }
    engine.step();
  }
  std::string top_hit(Vector2 at) {
    const auto hits = ui.raycast_all(at);
    return hits.empty() ? "" : hits.front().object->name();
  }
};

TEST(ScrollView, NormalizedPositionsMoveTheContentInsideTheMask) {
  ScrollFixture f;
  EXPECT_NEAR(f.scroll.vertical_normalized_position(), 1.0f, 1e-4f);
  // The viewport covers y 310 to 410 on screen, so row 0 covers 360 to 410 and row 1 the half
  // below it.
  EXPECT_EQ(f.top_hit({640, 400}), "Row0");
  EXPECT_EQ(f.top_hit({640, 300}), "");  // row 2 lies below the mask
  // Position 0 is the bottom end: the content moves up by 500 - 100 = 400, which puts row 9 at y
  // 310 to 360.
  f.scroll.set_vertical_normalized_position(0);
  f.engine.step();
  EXPECT_EQ(f.top_hit({640, 320}), "Row9");  // the last row at the bottom
  EXPECT_NEAR(f.scroll.vertical_normalized_position(), 0.0f, 1e-4f);
  f.click({640, 320});
  EXPECT_EQ(f.clicks, std::vector<int>{9});
  EXPECT_EQ(f.scroll.viewport_width(), 200);

  f.content.set_size_delta({0, 80});  // fits: reads 0, a set does nothing
  f.engine.step();
  const Vector2 before = f.content.anchored_position();
  f.scroll.set_vertical_normalized_position(0.5f);
  EXPECT_EQ(f.scroll.vertical_normalized_position(), 0.0f);
  EXPECT_EQ(f.content.anchored_position(), before);
}

TEST(ScrollView, ADragScrollsWithoutClickingThenCoastsToRest) {
  ScrollFixture f;
  f.press({640, 390});
  // Five moves of 10 drag the content up by about 50. The press began on a row's button, yet the
  // release must not click it.
  for (int y = 400; y <= 440; y += 10) f.move({640, static_cast<float>(y)});
  f.release({640, 440});
  EXPECT_TRUE(f.clicks.empty());
  EXPECT_GT(f.content.anchored_position().y, 49.0f);
  EXPECT_GT(f.scroll.velocity().y, 0.0f);
  const float after_release = f.content.anchored_position().y;
  // The frame limit keeps the loop finite if the velocity never reaches zero; the check after it
  // then fails.
  for (int i = 0; i < 600 && f.scroll.velocity() != Vector2::zero(); ++i) f.engine.step();
  EXPECT_EQ(f.scroll.velocity(), Vector2::zero());
  EXPECT_GT(f.content.anchored_position().y, after_release);

  f.scroll.set_enabled(false);  // ignores drags
  const Vector2 rest = f.content.anchored_position();
  f.press({640, 390});
  f.move({640, 420});
  f.move({640, 450});
  f.release({640, 450});
  EXPECT_EQ(f.content.anchored_position(), rest);
}

TEST(ScrollView, ElasticContentSpringsBackAndScrollbarsFollowAndHide) {
  ScrollFixture f;
  Image& bar_image = f.image("Bar", f.root.transform(), {200, 0, 20, 100});
  auto& bar = bar_image.object().add_component<Scrollbar>();
  // Bottom to top makes a bar value of 1 mean the top, the same sense as the view's normalized
  // position.
  bar.direction = FillDirection::BottomToTop;
  bar.handle_rect = f.make("Handle", rect_of(bar_image.transform()), {0, 0, 0, 0}).ref_as<RectTransform>();
  f.scroll.vertical_scrollbar = bar.ref_as<Scrollbar>();
  f.scroll.vertical_scrollbar_visibility = ScrollbarVisibility::AutoHide;
  f.content.set_anchored_position({0, -60});  // pulled down past the top
  f.engine.step_frames(60, 1.0 / 60);
  EXPECT_NEAR(f.content.anchored_position().y, 0.0f, 0.05f);
  // The handle's size is the visible share, 100 / 500 = 0.2. At value 1 it fills the top of the
  // bar, so its lower anchor is 1 - 0.2 = 0.8.
  EXPECT_NEAR(bar.size(), 0.2f, 1e-4f);
  EXPECT_NEAR(bar.value(), 1.0f, 1e-3f);
  EXPECT_NEAR(bar.handle_rect->anchor_min().y, 0.8f, 1e-3f);

  bar.set_value(0);  // a value set by code scrolls the view
  // This is read without a step, so the bar must move the view within set_value itself.
  EXPECT_NEAR(f.scroll.vertical_normalized_position(), 0.0f, 1e-4f);

  f.content.set_size_delta({0, 80});
  // Content 80 high fits the 100 high viewport, so auto-hide deactivates the bar's object.
  f.engine.step();
  EXPECT_FALSE(bar_image.object().active_self());
}

TEST(Outline, DrawsFourOffsetCopiesBelowTheGraphic) {
  UiFixture f;
  Image& image = f.image("Image", f.canvas("Canvas").transform(), {0, 0, 10, 10});
  image.object().add_component<Outline>().effect_distance = {2, -3};
  const UiMesh& mesh = image.mesh();
  ASSERT_EQ(mesh.submeshes.size(), 1u);
  const auto& vertices = mesh.submeshes[0].vertices;
  // Four copies and the graphic make 5 quads: 20 vertices and 30 indices. Vertex 0 starts the
  // first copy, shifted by (2, -3); vertex 12 starts the fourth, shifted by (-2, 3).
  ASSERT_EQ(vertices.size(), 20u);
  EXPECT_EQ(vertices[0].position, Vector3(-5 + 2, -5 - 3, 0));
  EXPECT_EQ(vertices[12].position, Vector3(-5 - 2, -5 + 3, 0));
  EXPECT_EQ(vertices[0].color, Color(0, 0, 0, 0.5f));
  EXPECT_EQ(vertices[16].position, Vector3(-5, -5, 0));  // the graphic itself, drawn last
  EXPECT_EQ(mesh.submeshes[0].indices.size(), 30u);
}

}  // namespace
}  // namespace engine::ui
