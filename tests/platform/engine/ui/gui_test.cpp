/*
 * Tests the immediate-mode GUI by running a panel's callback once per engine step and feeding
 * pointer events through the engine's input. A control returns its new state from the call, and
 * the panel's captured variables carry that state to the next frame. The press, move and release
 * helpers step after injecting, so consecutive events land in separate frames. Results are read
 * from those variables, from the list of calls or from the draw list. Callers give points in GUI
 * pixels from the top left, while input and drawn vertices use screen pixels from the bottom left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input_injector.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/gui/gui.hpp"
#include "engine/ui/gui/gui_behaviour.hpp"
#include "engine/ui/gui/gui_system.hpp"
#include "ui_fixture.hpp"

namespace engine::ui::gui {
namespace {

using testing::UiFixture;

// A test supplies the GUI code as a function and may replace it between frames. The body must be
// set before the first step, because calling an empty std::function throws.
class Panel final : public GuiBehaviour {
 public:
  std::function<void(Gui&)> body;
  void on_gui(Gui& gui) override { body(gui); }
};

// A tester panel on a 1280x720 screen driven through the engine's input;
// points are GUI pixels (origin top left).
struct GuiFixture : UiFixture {
  InputInjector inject{engine};
  Panel& panel = engine.create_object("Panel").add_component<Panel>();
  GuiSystem& gui_system = engine.module_state<GuiSystem>();

  // Flips y on the 720 high screen, so GUI (150, 120) becomes screen (150, 600). It is static so a
  // test can also use it directly with the injector.
  static Vector2 screen(Vector2 gui) { return {gui.x, 720.0f - gui.y}; }
  // Hides the base fixture's press, which takes screen points and not GUI points.
  void press(Vector2 gui) {
    inject.press(screen(gui));
    engine.step();
  }
  void move(Vector2 gui) {
    inject.move(screen(gui));
    engine.step();
  }
  void release(Vector2 gui) {
    inject.release(screen(gui));
    engine.step();
  }
};

TEST(Gui, ButtonClicksOnlyWhenPressedAndReleasedInside) {
  struct Case {
    Vector2 press;
    Vector2 release;
    int clicks;
  };
  const Rect rect{100, 100, 200, 50};
  // A click inside, a press dragged off before release, and a release over the button after a
  // press elsewhere.
  for (const Case& c : {Case{{150, 120}, {160, 130}, 1}, Case{{150, 120}, {500, 500}, 0},
                        Case{{500, 500}, {150, 120}, 0}}) {
    GuiFixture f;
    int clicks = 0;
    f.panel.body = [&](Gui& gui) { clicks += gui.button(rect, "Go") ? 1 : 0; };
    f.press(c.press);
    f.release(c.release);
    // One more frame shows that a click is not reported twice.
    f.engine.step();
    EXPECT_EQ(clicks, c.clicks) << c.press.x << " -> " << c.release.x;
  }
}

TEST(Gui, ToggleFlipsOnAClickAndRecordsTheCall) {
  GuiFixture f;
  bool on = false;
  // The panel passes in the current state and stores the returned one, so the variable, not the
  // GUI, holds the toggle.
  f.panel.body = [&](Gui& gui) { on = gui.toggle({0, 0, 100, 40}, on, "Test Helper"); };
  f.press({50, 20});
  f.release({50, 20});
  EXPECT_TRUE(on);
  const auto calls = f.gui_system.gui().calls();
  // Several frames have run, but the list holds the latest frame's single call. Its value is the
  // state passed in, 0, and its result the state returned, 1, so the flip happens in the release
  // frame.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, GuiCallKind::Toggle);
  EXPECT_EQ(calls[0].text, "Test Helper");
  EXPECT_EQ(calls[0].value, 0.0f);
  EXPECT_EQ(calls[0].result, 1.0f);
}

TEST(Gui, SliderFollowsThePointersXClamped) {
  GuiFixture f;
  float value = 0.0f;
  f.panel.body = [&](Gui& gui) { value = gui.horizontal_slider({100, 300, 400, 20}, value, 0.0f, 40.0f); };
  f.press({200, 310});
  // The pointer is 100 pixels into a 400 wide slider, a quarter of the way, so the value is a
  // quarter of 40.
  EXPECT_FLOAT_EQ(value, 10.0f);
  f.move({900, 600});  // the drag keeps the slider, beyond the end it clamps
  EXPECT_FLOAT_EQ(value, 40.0f);
  f.release({900, 600});
  f.move({300, 310});  // no press: nothing changes
  EXPECT_FLOAT_EQ(value, 40.0f);
}

TEST(Gui, LabelDrawsItsRichTextRuns) {
  GuiFixture f;
  f.panel.body = [](Gui& gui) { gui.label({10, 10, 400, 40}, "<b>bold</b> <color=red>red</color>", {.font_size = 20}); };
  f.engine.step();
  int red = 0;
  int white = 0;
  for (const render::Vertex& v : f.gui_system.gui().draw_list().vertices()) {
    (v.color == Color32{255, 0, 0, 255} ? red : white) += 1;
  }
  // Three letters with four vertices each. The other count takes in whatever is not red, so it has
  // just a lower bound.
  EXPECT_EQ(red, 3 * 4);
  EXPECT_GE(white, 4 * 4);  // "bold" (and the space) in the text colour
}

TEST(Gui, ScrollViewClampsScrollsByDragAndClipsItsContent) {
  GuiFixture f;
  // The start value is far past the end. The limit is the content height less the view height,
  // 2000 - 200 = 1800.
  Vector2 scroll{0, 1e6f};
  f.panel.body = [&](Gui& gui) {
    scroll = gui.begin_scroll_view({0, 0, 300, 200}, scroll, {0, 0, 280, 2000});
    for (int i = 0; i < 200; ++i) gui.label({0, i * 10.0f, 280, 10}, "line", {.font_size = 8});
    gui.end_scroll_view();
  };
  f.engine.step();
  EXPECT_FLOAT_EQ(scroll.y, 1800.0f);  // a huge value scrolls to the end
  f.press({100, 50});
  f.move({100, 150});  // dragging down shows earlier lines
  // Dragging down by 100 takes 100 off the offset, and the next 40 take it to 1660.
  EXPECT_FLOAT_EQ(scroll.y, 1700.0f);
  f.move({100, 190});
  EXPECT_FLOAT_EQ(scroll.y, 1660.0f);
  ASSERT_FALSE(f.gui_system.gui().draw_list().commands().empty());
  for (const auto& command : f.gui_system.gui().draw_list().commands()) {
    // The clip is in screen pixels from the bottom left: the view's lower edge at GUI y 200
    // becomes 720 - 200 = 520.
    EXPECT_EQ(command.clip, (Rect{0, 520, 300, 200}));
  }
}

// The box around every vertex drawn, in GUI pixels.
Rect drawn_extent(const GuiDrawList& list) {
  // The corners start inverted so the first vertex sets both. With nothing drawn they stay
  // inverted, so callers need at least one vertex.
  Vector2 min{1e9f, 1e9f};
  Vector2 max{-1e9f, -1e9f};
  for (const render::Vertex& v : list.vertices()) {
    const Vector2 gui{v.position.x, 720.0f - v.position.y};
    min = Vector2::min(min, gui);
    max = Vector2::max(max, gui);
  }
  return Rect::from_min_max(min, max);
}

TEST(Gui, LabelsArePlacedByTheirAlignmentAndWrapped) {
  struct Case {
    TextAnchor alignment;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 upper, 1 middle, 2 lower
  };
  const Rect rect{100, 100, 400, 200};
  constexpr int kSize = 20;
  for (const Case& c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 1, 1},
                        Case{TextAnchor::LowerRight, 2, 2}, Case{TextAnchor::UpperRight, 2, 0},
                        Case{TextAnchor::LowerLeft, 0, 2}}) {
    GuiFixture f;
    f.panel.body = [&](Gui& gui) {
      gui.label(rect, "Hello", {.font_size = kSize, .alignment = c.alignment, .borderless = true});
    };
    f.engine.step();
    const Rect text = drawn_extent(f.gui_system.gui().draw_list());
    // Slack is the room left beside the text. Column 0 puts none of it before the text, 1 puts
    // half and 2 all of it; rows do the same from the top.
    const float x_slack = rect.width - text.width;
    const float y_slack = rect.height - text.height;
    // The glyphs sit inside the line box, a few pixels in from its edges.
    EXPECT_NEAR(text.x - rect.x, x_slack * 0.5f * c.column, 3.0f) << static_cast<int>(c.alignment);
    EXPECT_NEAR(text.y - rect.y, y_slack * 0.5f * c.row, kSize * 0.3f) << static_cast<int>(c.alignment);
  }

  GuiFixture f;
  GuiStyle style = GuiStyle::label();
  style.font_size = kSize;
  // The style is captured by reference, so turning word_wrap off below affects the next frame
  // without a new body.
  f.panel.body = [&](Gui& gui) { gui.label({0, 0, 60, 200}, "one two three four", style); };
  f.engine.step();
  EXPECT_GT(drawn_extent(f.gui_system.gui().draw_list()).height, 3.0f * kSize);  // four lines
  EXPECT_LE(drawn_extent(f.gui_system.gui().draw_list()).max().x, 60.0f);
  style.word_wrap = false;
  f.engine.step();
  EXPECT_LT(drawn_extent(f.gui_system.gui().draw_list()).height, kSize);  // one line
}

TEST(Gui, TextIsDrawnFromTheFontAtlasAtTheStylesSize) {
  std::vector<float> heights;
  for (int size : {10, 40}) {
    GuiFixture f;
    f.panel.body = [&](Gui& gui) { gui.label({0, 0, 600, 100}, "H", {.font_size = size, .borderless = true}); };
    f.engine.step();
    const GuiDrawList& list = f.gui_system.gui().draw_list();
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_NE(list.commands()[0].texture, nullptr);
    heights.push_back(drawn_extent(list).height);
  }
  // Size 40 against size 10 should give glyphs four times as high, within a tenth.
  EXPECT_NEAR(heights[1] / heights[0], 4.0f, 0.4f);
}

TEST(Gui, ControlsInAScrollViewTakeTheirPressAndAreClippedOut) {
  struct Case {
    Vector2 press;
    Vector2 release;
    int clicks;
  };
  // A button at the view's top and one below its bottom edge.
  for (const Case& c : {Case{{50, 20}, {60, 25}, 1}, Case{{50, 20}, {50, 150}, 0}, Case{{50, 320}, {50, 320}, 0}}) {
    GuiFixture f;
    Vector2 scroll{0, 0};
    int clicks = 0;
    f.panel.body = [&](Gui& gui) {
      scroll = gui.begin_scroll_view({0, 0, 300, 200}, scroll, {0, 0, 300, 1000});
      clicks += gui.button({0, 0, 100, 40}, "Top") ? 1 : 0;
      clicks += gui.button({0, 300, 100, 40}, "Hidden") ? 1 : 0;
      gui.end_scroll_view();
    };
    f.engine.step();
    f.press(c.press);
    f.move(c.release);
    f.release(c.release);
    EXPECT_EQ(clicks, c.clicks) << c.press.y << " -> " << c.release.y;
    EXPECT_EQ(scroll.y, 0.0f);  // the press went to a button or to nothing
  }
}

TEST(Gui, APressAndReleaseInOneFrameClicksOnTheNext) {
  GuiFixture f;
  int clicks = 0;
  f.panel.body = [&](Gui& gui) { clicks += gui.button({100, 100, 200, 50}, "Go") ? 1 : 0; };
  f.engine.step();
  // The injector is used directly because the fixture's helpers would step between the two events.
  // Both fall into one frame, and two steps give the click time to appear once.
  f.inject.press(GuiFixture::screen({150, 120}));
  f.inject.release(GuiFixture::screen({150, 120}));
  f.engine.step();
  f.engine.step();
  EXPECT_EQ(clicks, 1);
}

TEST(Gui, EachEngineHasItsOwnOverlay) {
  GuiFixture first;
  GuiFixture second;
  int first_clicks = 0;
  int second_clicks = 0;
  first.panel.body = [&](Gui& gui) { first_clicks += gui.button({100, 100, 200, 50}, "A") ? 1 : 0; };
  second.panel.body = [&](Gui& gui) { second_clicks += gui.button({100, 100, 200, 50}, "B") ? 1 : 0; };
  // The two engines step in turn while the first one's button is held, so a press shared between
  // overlays would show up in the second count.
  first.press({150, 120});
  second.engine.step();  // its pointer is up and elsewhere
  first.release({150, 120});
  second.engine.step();
  EXPECT_EQ(first_clicks, 1);
  EXPECT_EQ(second_clicks, 0);
  EXPECT_EQ(second.gui_system.gui().calls().size(), 1u);
}

TEST(Gui, ClipboardIsTheApplicationsClipboard) {
  GuiFixture f;
  f.panel.body = [](Gui& gui) { gui.set_clipboard("device id 42"); };
  f.engine.step();
  EXPECT_EQ(f.engine.facts().clipboard_text(), "device id 42");
  EXPECT_EQ(f.gui_system.gui().clipboard(), "device id 42");
}

TEST(Gui, DrawsAboveTheCanvasesAndConsumesNoInput) {
  GuiFixture f;
  // Recording is switched on before the frames whose draw log is read at the end.
  f.backend->set_recording(true);
  Canvas& canvas = f.canvas("Canvas");
  Image& image = f.image("Button", canvas.transform(), {0, 0, 400, 400});
  int ui_clicks = 0;
  image.object().add_component<Button>().on_click().add_listener([&] { ++ui_clicks; });
  int gui_clicks = 0;
  // The GUI button is centred on (640, 360), a point that the y flip leaves in place, so it lies
  // over the canvas button. One press must click both.
  f.panel.body = [&](Gui& gui) { gui_clicks += gui.button({590, 310, 100, 100}, "Over") ? 1 : 0; };
  f.engine.step();
  f.press({640, 360});
  f.release({640, 360});
  EXPECT_EQ(gui_clicks, 1);
  EXPECT_EQ(ui_clicks, 1);
  const auto& draws = f.backend->last_frame_log().draws;
  ASSERT_FALSE(draws.empty());
  // Later draws cover earlier ones, so the GUI coming last puts it on top.
  EXPECT_EQ(draws.front().kind, "canvas");
  EXPECT_EQ(draws.back().kind, "gui");
}

TEST(Gui, BehavioursRunInCreationOrderWhileEnabled) {
  GuiFixture f;
  std::vector<std::string> order;
  Panel& second = f.engine.create_object("Second").add_component<Panel>();
  f.panel.body = [&](Gui&) { order.push_back("first"); };
  second.body = [&](Gui&) { order.push_back("second"); };
  f.engine.step();
  // The first step logs both panels and the second logs just the one still enabled.
  second.set_enabled(false);
  f.engine.step();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first"}));
}

}  // namespace
}  // namespace engine::ui::gui
