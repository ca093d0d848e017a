/*
 * Drives the TestHelper overlay as a user would: it injects pointer events, steps frames and reads
 * back the helper's fields and the GUI's recorded calls. Start sets the screen size, boots the
 * services and adds the overlay, and the helper it returns is valid until the overlay is toggled
 * off. Tests of slider and log handling call the helper or the logger directly, without the
 * pointer. The last test needs no engine, since it only formats text.
 */
#include <algorithm>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content_fixture.hpp"
#include "engine/app/screen.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/gui/gui.hpp"
#include "engine/ui/gui/gui_system.hpp"
#include "service/content/hidden_menu/audio_core_bridge.hpp"
#include "service/content/hidden_menu/test_helper.hpp"
#include "service/core/container/service_container.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/ui/canvas_constructor.hpp"

namespace KWO::testing {
namespace {

namespace gui = engine::ui::gui;

// The overlay on a booted service layer whose frames draw the immediate-mode
// GUI on the null backend; `Press`/`Release` take GUI pixels (origin top left).
class TestHelperTest : public ContentServiceTest {
 protected:
  // The render system is a member and so already exists when this body runs; the GUI has to be
  // attached to it before frames can draw.
  TestHelperTest() { engine_.module_state<gui::GuiSystem>().attach(render_); }

  // The size is set before the overlay is created and in two places, the screen facts and the
  // render world, so that both agree.
  TestHelper& Start(int width = 1280, int height = 720) {
    engine_.facts().screen().set_size(width, height);
    engine_.module_state<engine::RenderWorld>().set_screen_size(width, height);
    Boot();
    TestHelper::ToggleTestHelper(true);
    TestHelper* helper = ServiceContainer::gameObject().get_component<TestHelper>();
    EXPECT_NE(helper, nullptr);
    return *helper;
  }
  // Input counts y from the bottom while the GUI counts from the top. On a screen 720 high, GUI y
  // 5 becomes input y 715.
  engine::Vector2 Screen(engine::Vector2 at) {
    return {at.x, static_cast<float>(engine_.facts().screen().height()) - at.y};
  }
  // Steps a frame after the event so that the GUI handles the press before the next event is
  // injected.
  void Press(engine::Vector2 at) {
    input_.press(Screen(at));
    engine_.step(0.02);
  }
  void MoveTo(engine::Vector2 at) {
    input_.move(Screen(at));
    engine_.step(0.02);
  }
  void Release(engine::Vector2 at) {
    input_.release(Screen(at));
    engine_.step(0.02);
    // A second frame runs with the button already up, so that state changed by the release shows
    // in what is drawn.
    engine_.step(0.02);
  }
  void Click(engine::Vector2 at) {
    Press(at);
    Release(at);
  }
  std::vector<std::string> DrawnTexts() {
    std::vector<std::string> texts;
    for (const gui::GuiCall& call : GuiOf().calls()) texts.push_back(call.text);
    return texts;
  }
  const gui::Gui& GuiOf() { return engine_.module_state<gui::GuiSystem>().gui(); }
  static engine::Vector2 CentreOf(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

  std::shared_ptr<engine::render::NullBackend> backend_ = std::make_shared<engine::render::NullBackend>();
  // Members are built in the order they are declared, so backend_ has to stay above render_, which
  // takes it.
  engine::render::RenderSystem render_{engine_, backend_};
  engine::InputInjector input_{engine_};
};

TEST_F(TestHelperTest, TheHiddenMenuToggleAddsAndRemovesTheOverlay) {
  Start();
  EXPECT_TRUE(TestHelper::Exists());
  TestHelper::ToggleTestHelper(false);
  // Removal takes effect by the next frame, so Exists is asked only after one has run.
  Frames(1);
  EXPECT_FALSE(TestHelper::Exists());
}

TEST_F(TestHelperTest, TheSliderSetsHalfItsIntegerPartAndCouplesTheAudioOnce) {
  TestHelper& helper = Start();
  std::vector<bool> coupled;
  AudioCoreBridge::RegisterHandleTimeScale([&](bool handle) { coupled.push_back(handle); });
  // The fraction is dropped before halving: 3.7 becomes 3, which gives a time scale of 1.5.
  helper.OnSliderChanged(3.7F);
  EXPECT_FLOAT_EQ(engine_.time().time_scale(), 1.5F);
  helper.OnSliderChanged(0);
  EXPECT_FLOAT_EQ(engine_.time().time_scale(), 0);
  // Two slider changes lead to a single coupling call.
  EXPECT_THAT(coupled, ::testing::ElementsAre(true));
  PauseManager::SetPause(true);
  const float paused = engine_.time().time_scale();
  // During a pause the slider is ignored; otherwise 6 would set the scale to 3.
  helper.OnSliderChanged(6);
  EXPECT_FLOAT_EQ(engine_.time().time_scale(), paused);
}

TEST_F(TestHelperTest, WrappedLinesFollowTheOrientation) {
  const std::string message(120, 'e');
  // The same 120 letters need two lines at 1080 pixels wide and one at 2340.
  for (const auto& [width, height, lines] : {std::tuple{1080, 2340, 2}, std::tuple{2340, 1080, 1}}) {
    TestHelper& helper = Start(width, height);
    helper.HandleLog({.level = engine::LogLevel::Error, .message = message, .stack_trace = "", .exception_type = ""});
    EXPECT_EQ(helper.additionalLine, lines) << width;
    // The old overlay is removed and a frame passes, so that the next round's Start makes a new
    // helper at the new size.
    TestHelper::ToggleTestHelper(false);
    Frames(1);
  }
}

TEST_F(TestHelperTest, AnExceptionKeepsItsMessageAndThreeTraceLinesWarningsAreIgnored) {
  TestHelper& helper = Start();
  engine::log_warning("only a warning");
  engine::log_info("only information");
  Frames(2);
  EXPECT_EQ(helper.errorsCount, 0);
  EXPECT_THAT(DrawnTexts(), ::testing::Not(::testing::Contains(::testing::HasSubstr("ERRORS: "))));
  engine::log_record({.level = engine::LogLevel::Exception,
                      .message = "Boom: bad",
                      .stack_trace = "a()\n\nb()\nc()\nd()\ne()\n",
                      .exception_type = "Boom"});
  Frames(2);
  EXPECT_EQ(helper.errorsCount, 1);
  // The type is not put in front of the message, which already begins with it.
  EXPECT_EQ(helper.errorsList, "-- Boom: bad\n > a()\n > b()\n > c()\n\n");
  EXPECT_THAT(DrawnTexts(), ::testing::Contains("ERRORS: 1"));
}

TEST_F(TestHelperTest, ClickToCopyFillsTheClipboardAndTheErrorViewSwitchesTheEventSystem) {
  TestHelper& helper = Start();
  // The error view can only switch an event system that exists, so one is made before any click.
  CanvasConstructor::CreateEventSystemIfNotExist();
  engine::log_error("it broke");
  Frames(1);
  const engine::Rect& button = helper.mainBtnRect;
  // The controls sit in rows below the main button, one gap apart. The middle of the next row is
  // height + gap + height / 2 below the button's top, hence 1.5 heights plus the gap; the copy
  // control is one more row down.
  const engine::Vector2 errors{button.x + button.width, button.y + 1.5F * button.height + TestHelper::kControlGap};
  const engine::Vector2 copy{errors.x, errors.y + button.height + TestHelper::kControlGap};
  Click(copy);
  EXPECT_EQ(GuiOf().clipboard(), "-- it broke\n\n");
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  ASSERT_NE(events, nullptr);
  Click(errors);
  EXPECT_TRUE(helper.openErrorsLog);
  EXPECT_FALSE(events->enabled());
  EXPECT_THAT(DrawnTexts(), ::testing::Not(::testing::Contains("Hide")));
  // A click near the top edge closes the error view, which turns the event system on again.
  Click({100, 5});
  EXPECT_FALSE(helper.openErrorsLog);
  EXPECT_TRUE(events->enabled());
}

TEST_F(TestHelperTest, TheButtonIsDraggedKeepingTheGrabOffset) {
  TestHelper& helper = Start();
  const engine::Rect start = helper.mainBtnRect;
  // Grabbed 10 right and 5 below the corner. If the offset were lost, the corner would jump to the
  // pointer and the positions below would be off by those amounts.
  const engine::Vector2 grab{start.x + 10, start.y + 5};
  Press(grab);
  MoveTo({grab.x + 200, grab.y - 100});
  EXPECT_TRUE(helper.drag);
  EXPECT_FLOAT_EQ(helper.mainBtnRect.x, start.x + 200);
  EXPECT_FLOAT_EQ(helper.mainBtnRect.y, start.y - 100);
  Release({grab.x + 200, grab.y - 100});
  EXPECT_FALSE(helper.drag);
  // Moving after the release must leave the button where it was dropped.
  MoveTo({grab.x, grab.y});
  EXPECT_FLOAT_EQ(helper.mainBtnRect.x, start.x + 200);
}

TEST_F(TestHelperTest, TheFirstFrameWithoutDurationKeepsTheFrameRateAtZero) {
  engine_.facts().screen().set_size(1280, 720);
  engine_.facts().set_platform(engine::Platform::Android);
  // Installs the services directly instead of through Start, so the first step made after adding
  // the overlay is the one of zero length.
  InstallServiceCore(engine_, hooks_);
  TestHelper::ToggleTestHelper(true);
  engine_.step(0);
  TestHelper& helper = *ServiceContainer::gameObject().get_component<TestHelper>();
  EXPECT_EQ(helper.lastFPS, 0);
  // 1 / 0.0625 is exactly 16, and 20 such frames cover 1.25 seconds, long enough for the displayed
  // rate to refresh.
  for (int i = 0; i < 20; ++i) engine_.step(0.0625);
  EXPECT_EQ(helper.lastFPS, 16);
  EXPECT_THAT(helper.totalSystemInfo, ::testing::HasSubstr("<color=orange> FPS: 16</color>"));
}

TEST(TestHelperInformation, TheFrameRateColourThresholds) {
  struct Case {
    int fps;
    std::string tail;
  };
  // The cases sit on both sides of each limit: below 15 is red, 15 to 49 is orange, and from 50
  // there is no colour tag.
  for (const Case& c : {Case{14, "<color=red> FPS: 14</color>"}, Case{15, "<color=orange> FPS: 15</color>"},
                        Case{49, "<color=orange> FPS: 49</color>"}, Case{50, " FPS: 50"}}) {
    // The 75 is in seconds and appears as 01:15, while the 12 is printed as plain seconds.
    EXPECT_EQ(TestHelper::SystemInfoText("Map", 12, 3, 75, c.fps),
              "Scene: <b>Map</b> : 12 sec\nInter count 3\nTime: 01:15" + c.tail);
  }
}

}  // namespace
}  // namespace KWO::testing
