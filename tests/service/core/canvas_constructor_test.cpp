/*
 * Builds interface pieces with CanvasConstructor and compares their laid-out rectangles with exact
 * text dumps. The fixture sets up a fixed screen, a null render backend and a root canvas on which
 * one unit is one pixel, so expected numbers follow directly from the sizes passed in. Layout is
 * settled by running a frame before a dump is taken. Other tests check the wiring instead: toggle
 * callbacks, scroll view references, input text, window parents, canvas scale and the shared font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "service/core/container/service_container.hpp"
#include "engine/ui/layout_dump.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_mask.hpp"
#include "engine/ui/ui_system.hpp"
#include "service/core/ui/canvas_constructor.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

namespace ui = engine::ui;

// A 1280 x 720 screen drawn on the null backend, with a constant-pixel
// overlay canvas to build on.
class CanvasConstructorTest : public ServiceTest {
 protected:
  void SetUp() override {
    // Screen size and render system are in place before Boot, so what it creates already finds
    // them.
    engine_.module_state<engine::RenderWorld>().set_screen_size(1280, 720);
    engine_.module_state<ui::UiSystem>().attach(render_);
    Boot();
    root_ = &CanvasConstructor::CreateCanvas("Root", ui::RenderMode::ScreenSpaceOverlay, 0);
    // With constant pixel size the rect and screen columns of a dump agree. A scaling canvas would
    // multiply the screen values.
    root_->object().get_component<ui::CanvasScaler>()->settings.mode = ui::ScaleMode::ConstantPixelSize;
  }
  // A parent of that size at the canvas's lower-left corner.
  ui::RectTransform& Parent(float width, float height) {
    ui::RectTransform* rect = nullptr;
    // AddObject hands the new transform back through its rect argument.
    CanvasConstructor::AddObject("Parent", *root_, rect, {0, 0, 0, 0}, {0, 0, width, height}, {0, 0});
    return *rect;
  }
  std::string Dump(ui::RectTransform& rect) {
    // Sizes set since the last frame reach the dump only after the layout has run.
    Frames(1);
    return ui::layout_dump(rect);
  }

  // A member of the derived fixture, so it is destroyed before the engine_ it refers to in the
  // base.
  engine::render::RenderSystem render_{engine_, std::make_shared<engine::render::NullBackend>()};
  ui::RectTransform* root_ = nullptr;
};

TEST_F(CanvasConstructorTest, ARowOfThreeButtonsSharesItsWidthInsideTheMargins) {
  ui::RectTransform& parent = Parent(600, 100);
  // Height 80 at 10 from the top: in a parent 100 high the row starts at 100 - 10 - 80 = 10.
  ui::HorizontalLayout& row = CanvasConstructor::AddHorizontal(parent, 80, 10);
  std::vector<std::string> clicked;
  for (const char* label : {"A", "B", "C"}) {
    // The label pointer is captured by value because the loop variable changes, while clicked is
    // shared by reference.
    CanvasConstructor::AddButton(*ui::rect_of(row.transform()), label, [&clicked, label] { clicked.emplace_back(label); });
  }
  // Of the 600 width, 5 at either edge and two gaps of 10 leave 570, so the buttons are 190 wide
  // and start at 5, 205 and 405. Their height is 80 less 5 above and below, which is 70 from y 15.
  // Draw numbers run button, then its text, so a label lies over its own button.
  EXPECT_EQ(Dump(parent),
            "Root/Parent active=1 rect=(0.00, 0.00, 600.00, 100.00) screen=(0.00, 0.00, 600.00, 100.00) draw=- "
            "raycast=0 clip=none\n"
            "Root/Parent/Horizontal active=1 rect=(0.00, 10.00, 600.00, 80.00) screen=(0.00, 10.00, 600.00, 80.00) "
            "draw=- raycast=0 clip=none\n"
            "Root/Parent/Horizontal/Button active=1 rect=(5.00, 15.00, 190.00, 70.00) screen=(5.00, 15.00, 190.00, "
            "70.00) draw=0 raycast=1 clip=none\n"
            "Root/Parent/Horizontal/Button/Text active=1 rect=(5.00, 15.00, 190.00, 70.00) screen=(5.00, 15.00, "
            "190.00, 70.00) draw=1 raycast=1 clip=none\n"
            "Root/Parent/Horizontal/Button active=1 rect=(205.00, 15.00, 190.00, 70.00) screen=(205.00, 15.00, "
            "190.00, 70.00) draw=2 raycast=1 clip=none\n"
            "Root/Parent/Horizontal/Button/Text active=1 rect=(205.00, 15.00, 190.00, 70.00) screen=(205.00, 15.00, "
            "190.00, 70.00) draw=3 raycast=1 clip=none\n"
            "Root/Parent/Horizontal/Button active=1 rect=(405.00, 15.00, 190.00, 70.00) screen=(405.00, 15.00, "
            "190.00, 70.00) draw=4 raycast=1 clip=none\n"
            "Root/Parent/Horizontal/Button/Text active=1 rect=(405.00, 15.00, 190.00, 70.00) screen=(405.00, 15.00, "
            "190.00, 70.00) draw=5 raycast=1 clip=none\n");
  const auto buttons = row.object().get_components_in_children<ui::Button>();
  ASSERT_EQ(buttons.size(), 3u);
  // Buttons come back in the order they were added, so index 1 is B and index 2 below is C.
  buttons[1]->on_click().invoke();
  EXPECT_EQ(clicked, (std::vector<std::string>{"B"}));
  const ui::Text* label = buttons[2]->object().get_component_in_children<ui::Text>();
  EXPECT_EQ(label->text(), "C");
  EXPECT_TRUE(label->settings().best_fit);
  EXPECT_EQ(label->settings().alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(label->color(), (engine::Color{0, 0, 0, 1}));
}

TEST_F(CanvasConstructorTest, ALabelRowSpansItsParentAtItsOffsetFromTheTopWhateverTheHeight) {
  // The label is 40 high and 20 below the top, so its y is the parent height less 60: 440 for 500,
  // and 60 for 120. The lines stop before the draw column, so draw order is not compared here.
  const std::pair<float, const char*> cases[] = {
      {500.F, "Root/Parent/Text active=1 rect=(0.00, 440.00, 300.00, 40.00) screen=(0.00, 440.00, 300.00, 40.00)"},
      {120.F, "Root/Parent/Text active=1 rect=(0.00, 60.00, 300.00, 40.00) screen=(0.00, 60.00, 300.00, 40.00)"},
  };
  for (const auto& [height, line] : cases) {
    ui::RectTransform& parent = Parent(300, height);
    CanvasConstructor::AddText("Title", parent, 40, 20);
    EXPECT_NE(Dump(parent).find(line), std::string::npos) << height;
    EXPECT_EQ(parent.object().get_component_in_children<ui::Text>()->text(), "Title");
    // Removed in each round, so the next parent of the same name is alone under the root.
    engine_.destroy_immediate(parent.object());
  }
}

TEST_F(CanvasConstructorTest, AToggleCallsBackOnlyForChangesAndMovesItsFlag) {
  ui::RectTransform& parent = Parent(200, 50);
  std::vector<bool> heard;
  ui::Toggle& toggle = CanvasConstructor::AddToggle(parent, "Music", true,
                                                    WithToken<void(CanvasConstructor::ChangeToggle&, bool)>(
                                                        this, [&heard](CanvasConstructor::ChangeToggle&, bool on) {
                                                          heard.push_back(on);
                                                        }));
  const auto* flag = ui::rect_of(toggle.target_graphic->transform());
  EXPECT_EQ(flag->object().name(), "Flag");
  // On puts the flag over the left half of the toggle and off over the right half. The position is
  // held in the anchors, so it follows the toggle's width.
  EXPECT_EQ(flag->anchor_min(), (engine::Vector2{0, 0}));
  EXPECT_EQ(flag->anchor_max(), (engine::Vector2{0.5F, 1}));
  // Starting as on is no change, so the callback has not run yet.
  EXPECT_TRUE(heard.empty());
  toggle.set_is_on(false);
  EXPECT_EQ(heard, (std::vector<bool>{false}));
  EXPECT_EQ(flag->anchor_min(), (engine::Vector2{0.5F, 0}));
  EXPECT_EQ(flag->anchor_max(), (engine::Vector2{1, 1}));
  EXPECT_EQ(toggle.target_graphic->color(), (engine::Color{215.F / 255, 160.F / 255, 160.F / 255, 1}));

  std::vector<bool> off_heard;
  // Starts in the off state, so the off colour must come from construction and not from a change.
  ui::Toggle& off = CanvasConstructor::AddToggle(
      parent, "Sound", false,
      WithToken<void(CanvasConstructor::ChangeToggle&, bool)>(
          &off_heard, [&off_heard](CanvasConstructor::ChangeToggle&, bool on) { off_heard.push_back(on); }));
  EXPECT_FALSE(off.is_on());
  EXPECT_TRUE(off_heard.empty());  // the initial value is drawn, not reported
  EXPECT_EQ(off.target_graphic->color(), (engine::Color{215.F / 255, 160.F / 255, 160.F / 255, 1}));
}

TEST_F(CanvasConstructorTest, ARectViewMasksItsContentFromTheTopOfItsParent) {
  ui::RectTransform& parent = Parent(300, 400);
  ui::RectTransform* view = nullptr;
  // Returns the content to fill and gives the masking view through the last argument.
  ui::RectTransform& content = CanvasConstructor::AddRectView(parent, 900, view);
  // Content of 900 in a view of 400 is aligned at the top, so its lower edge is at 400 - 900 =
  // -500 and the rest hangs out below.
  EXPECT_EQ(Dump(parent),
            "Root/Parent active=1 rect=(0.00, 0.00, 300.00, 400.00) screen=(0.00, 0.00, 300.00, 400.00) draw=- "
            "raycast=0 clip=none\n"
            "Root/Parent/RectView active=1 rect=(0.00, 0.00, 300.00, 400.00) screen=(0.00, 0.00, 300.00, 400.00) "
            "draw=0 raycast=1 clip=none\n"
            "Root/Parent/RectView/Content active=1 rect=(0.00, -500.00, 300.00, 900.00) screen=(0.00, -500.00, "
            "300.00, 900.00) draw=- raycast=0 clip=none\n");
  const auto* scroll = view->object().get_component<ui::ScrollView>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_EQ(scroll->viewport.get(), view);
  EXPECT_EQ(scroll->content.get(), &content);
  // The dump prints clip=none even for the content, so the mask is looked up as a component.
  EXPECT_NE(view->object().get_component<ui::UiMask>(), nullptr);
}

TEST_F(CanvasConstructorTest, AnInputFieldWritesIntoAPlainFullSizeText) {
  ui::InputField& field = CanvasConstructor::AddInputField(Parent(200, 40));
  // Stops here when the text is missing, because the next check dereferences it.
  ASSERT_TRUE(field.text_component);
  // With rich text off, typed tags stay plain characters.
  EXPECT_FALSE(field.text_component->settings().rich_text);
  EXPECT_EQ(field.object().name(), "InputField");
}

TEST_F(CanvasConstructorTest, AWindowStretchesOverItsParent) {
  CanvasConstructor window("Window", Parent(500, 300));
  EXPECT_EQ(window.baseObject->name(), "Window");
  // Zero offsets on both corners mean the window takes its size from the parent, 500 by 300,
  // rather than keeping one of its own.
  EXPECT_EQ(window.baseTran->size(), (engine::Vector2{500, 300}));
  EXPECT_EQ(window.baseTran->offset_min(), engine::Vector2::zero());
  EXPECT_EQ(window.baseTran->offset_max(), engine::Vector2::zero());
  // Without a parent argument the window goes onto the canvas of the service container.
  CanvasConstructor service("Service");
  EXPECT_EQ(&service.baseTran->parent()->object(), &ServiceContainer::canvas().object());
}

TEST_F(CanvasConstructorTest, TheSimpleCanvasSitsBelowTheOthersAndScalesFromSevenHundredSquare) {
  ui::RectTransform& simple = CanvasConstructor::CreateSimpleCanvas();
  // The scale factor is read after a frame, so the scaler has had its turn.
  Frames(1);
  const auto* canvas = simple.object().get_component<ui::Canvas>();
  EXPECT_EQ(simple.object().name(), "SimpleCanvas");
  EXPECT_EQ(canvas->sorting_order, -500);
  EXPECT_EQ(canvas->render_mode, ui::RenderMode::ScreenSpaceOverlay);
  // On the 1280 x 720 screen the width ratio to 700 would be about 1.83 and the height ratio about
  // 1.029. The height decides here.
  EXPECT_NEAR(canvas->scale_factor(), 720.F / 700.F, 1e-4);
}

TEST_F(ServiceTest, TheDefaultFontIsLookedUpOnceAndSharedByEveryText) {
  // This test uses the plain service fixture, so it boots by itself before asking for the
  // container's canvas.
  Boot();
  ui::RectTransform& parent = ServiceContainer::canvas();
  const auto first = CanvasConstructor::AddText(parent, {0, 0}, {1, 1}, 30).settings().font;
  EXPECT_EQ(first, engine_.resources().builtin_font("Arial.ttf"));
  // The other AddText overload has to end up with the same font as the first.
  EXPECT_EQ(CanvasConstructor::AddText("x", parent, 20, 0).settings().font, first);
}

}  // namespace
}  // namespace KWO::testing
