/*
 * Loads UI objects from JSON templates and checks that their authored fields arrive in the
 * components, survive cloning and come back out in a dump. Each test registers the fixture types,
 * creates an engine and ties a resolver to it before it loads a template. Where the log matters, a
 * capture is opened ahead of the load under test, so an empty capture means that the load raised
 * no complaint.
 */
#include <gtest/gtest.h>

#include "../data/authored_fixture.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/data/object_writer.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

// A template whose root is a plain object and whose child carries a rect block.
constexpr char kTemplate[] = R"({"format": 1, "root": {
  "name": "Panel", "rect_transform": {"m_SizeDelta": [400, 200]},
  "children": [{"name": "Bar", "transform": {"position": [0, 0, 5]}, "rect_transform": {
    "m_AnchorMin": [0, 0], "m_AnchorMax": [0.25, 1], "m_Pivot": [0, 0.5],
    "m_AnchoredPosition": [10, -4], "m_SizeDelta": [-20, 0]}},
   {"name": "Plain"}]}})";

// Shared by the template's own root and its clone, so both are held to the same values. The ASSERT
// leaves this helper alone; the calling test carries on after it.
void expect_bar(const SceneObject& panel) {
  const RectTransform* bar = rect_of(panel.transform().child(0));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->anchor_min(), Vector2(0, 0));
  EXPECT_EQ(bar->anchor_max(), Vector2(0.25f, 1));
  EXPECT_EQ(bar->pivot(), Vector2(0, 0.5f));
  EXPECT_EQ(bar->anchored_position(), Vector2(10, -4));
  // The anchors span a quarter of the width and the full height, and the size delta is added to
  // that: 0.25 * 400 - 20 = 80 and 1 * 200 + 0 = 200.
  EXPECT_EQ(bar->size(), Vector2(80, 200));  // a quarter of 400, less 20
  // The depth comes from the "transform" block, while the rect block places the object in x and y;
  // both blocks apply to one object.
  EXPECT_EQ(bar->local_position().z, 5.0f);
  // A child without a rect block keeps an ordinary transform, even under a parent that has a rect.
  EXPECT_EQ(rect_of(panel.transform().child(1)), nullptr);
}

TEST(RectTransformData, ReadClonedAndDumpedThroughTheFieldRegistry) {
  engine::testing::register_authored_fixture();
  Engine engine;
  engine::testing::FakeResolver resolver(engine);
  LogCapture capture;
  const auto asset = engine::testing::load_template_text(kTemplate, "Panel", resolver, engine);
  ASSERT_TRUE(asset && asset->root());
  EXPECT_TRUE(capture.records().empty());
  expect_bar(*asset->root());

  SceneObject* copy = instantiate(asset);
  ASSERT_NE(copy, nullptr);
  // The clone must match in full, including the second child that has no rect.
  expect_bar(*copy);

  const nlohmann::json dumped = dump_object(*copy);
  const nlohmann::json& bar = dumped["children"][0]["rect_transform"];
  // A braced list of two numbers builds a JSON array here, which is the form the dump uses for
  // vectors.
  EXPECT_EQ(bar["m_AnchorMax"], nlohmann::json({0.25, 1.0}));
  EXPECT_EQ(bar["m_AnchoredPosition"], nlohmann::json({10.0, -4.0}));
  // Tested with contains() because operator[] on a const json object requires the key to exist.
  EXPECT_FALSE(dumped["children"][1].contains("rect_transform"));
}

// A camera canvas sorts among the world's renderers on its authored layer.
TEST(CanvasData, TheSortingLayerAndOrderAreAuthored) {
  engine::testing::register_authored_fixture();
  Engine engine;
  // The layer name is registered with the render world before the template that refers to it is
  // loaded.
  engine.module_state<RenderWorld>().sorting_layers().set_layers({"interface"});
  engine::testing::FakeResolver resolver(engine);
  LogCapture capture;
  const auto asset = engine::testing::load_template_text(
      R"({"format": 1, "root": {"name": "Menu", "rect_transform": {}, "components": [{"type": "Canvas", "fields": {
        "m_RenderMode": "ScreenSpaceCamera", "m_SortingLayerName": "interface", "m_SortingOrder": 3}}]}})",
      "Menu", resolver, engine);
  ASSERT_TRUE(asset && asset->root());
  EXPECT_TRUE(capture.records().empty());
  const auto* canvas = asset->root()->get_component<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sorting_layer_name(), "interface");
  EXPECT_EQ(canvas->sorting_order, 3);
  // The dump writes the layer back by name, so an authored template and its dump agree.
  EXPECT_EQ(dump_object(*asset->root())["components"][0]["fields"]["m_SortingLayerName"], "interface");
}

// A layout group's spacing, alignment and child control are authored on either axis.
TEST(LayoutGroupData, SpacingAlignmentAndChildControlAreAuthored) {
  engine::testing::register_authored_fixture();
  Engine engine;
  engine::testing::FakeResolver resolver(engine);
  LogCapture capture;
  const auto asset = engine::testing::load_template_text(
      R"({"format": 1, "root": {"name": "Row", "rect_transform": {}, "components": [{"type": "HorizontalLayoutGroup",
        "fields": {"m_Spacing": 40, "m_ChildAlignment": "MiddleLeft", "m_ChildControlWidth": false,
        "m_ChildForceExpandHeight": false}}]}})",
      "Row", resolver, engine);
  ASSERT_TRUE(asset && asset->root());
  EXPECT_TRUE(capture.records().empty());
  // The authored type name "HorizontalLayoutGroup" produces a HorizontalLayout component.
  const auto* row = asset->root()->get_component<HorizontalLayout>();
  ASSERT_NE(row, nullptr);
  EXPECT_FLOAT_EQ(row->spacing, 40);
  EXPECT_EQ(row->child_alignment, TextAnchor::MiddleLeft);
  // Width control and height expansion are authored as false, against defaults of true; their
  // counterparts on the other axis are left out of the template to show that one field does not
  // disturb the other.
  EXPECT_FALSE(row->control_child_width);
  EXPECT_TRUE(row->control_child_height) << "unauthored fields keep their defaults";
  EXPECT_FALSE(row->force_expand_height);
  EXPECT_TRUE(row->force_expand_width);
}

TEST(RectTransformData, ARectBlockOnAPlainTemplateInstanceWarns) {
  engine::testing::register_authored_fixture();
  Engine engine;
  engine::testing::FakeResolver resolver(engine);
  resolver.add("Plain", engine::testing::load_template_text(R"({"format": 1, "root": {"name": "P"}})", "Plain",
                                                            resolver, engine));
  // Opened after the plain template has been loaded, so the single record counted below belongs to
  // the load of the outer template.
  LogCapture capture;
  const auto asset = engine::testing::load_template_text(
      R"({"format": 1, "root": {"name": "R", "children": [{"template": "Plain", "rect_transform": {}}]}})", "R",
      resolver, engine);
  // The misplaced rect block costs a warning, not the asset: loading still succeeds.
  ASSERT_TRUE(asset);
  EXPECT_EQ(capture.records().size(), 1u);
  EXPECT_TRUE(capture.contains("no rect transform"));
}

TEST(GraphicData, TheColourIsAuthoredAndCloned) {
  engine::testing::register_authored_fixture();
  Engine engine;
  engine::testing::FakeResolver resolver(engine);
  const auto asset = engine::testing::load_template_text(
      R"({"format": 1, "root": {"name": "Fade", "components": [{"type": "Image", "fields": {"m_Color": [0, 0, 0, 1]}}]}})",
      "Fade", resolver, engine);
  ASSERT_TRUE(asset && asset->root());
  SceneObject* copy = instantiate(asset);
  ASSERT_NE(copy, nullptr);
  // Read from the clone rather than the template, so one check covers both the loading and the
  // copying of the colour. The object has no rect block and still takes an Image.
  EXPECT_EQ(copy->get_component<Image>()->color(), (Color{0, 0, 0, 1}));
}

}  // namespace
}  // namespace engine::ui
