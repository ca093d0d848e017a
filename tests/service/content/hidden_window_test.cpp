/*
 * Checks the hidden menu from the taps that open it to the close that returns to the game scene.
 * Start boots the service and brings up the Map scene; a test then either taps the hidden spot or
 * calls ShowWindow with its own rows. Scene changes and window building take effect over later
 * frames, which is why frames are stepped before the scene is inspected.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content_fixture.hpp"
#include "engine/app/screen.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "service/content/hidden_menu/hidden_information.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace KWO::testing {
namespace {

using Utility::HiddenMenuContribution;

class HiddenMenuTest : public ContentServiceTest {
 protected:
  // The platform is set before the service core is installed. The scene load is asynchronous, and
  // the five frames let it finish before a test begins.
  void Start(engine::Platform platform = engine::Platform::Android) {
    Boot(platform);
    engine_.scenes().load_async("Map");
    Frames(5);
  }
  HiddenInformation& Spot() {
    return engine_.create_object("HiddenInfo").add_component<HiddenInformation>();
  }
  // No frame runs between these taps, so they all fall at the same engine time.
  static void Tap(HiddenInformation& spot, int times) {
    for (int i = 0; i < times; ++i) spot.on_pointer_click();
  }
  std::string ActiveScene() { return engine_.scenes().active().name(); }
  // -1 means that the controls object is missing, which keeps it apart from a window with no rows.
  int ControlRows() {
    engine::SceneObject* controls = engine_.find("Controls");
    return controls ? static_cast<int>(controls->transform().child_count()) : -1;
  }
  std::string Information() {
    engine::SceneObject* info = engine_.find("Information");
    return info ? info->get_component<engine::ui::Text>()->text() : "";
  }
  static HiddenMenuContribution Utility(std::string name) {
    return HiddenMenuContribution::Utility(0, "T", std::move(name), [](engine::ui::RectTransform&) {});
  }
};

TEST_F(HiddenMenuTest, SixTapsWithinEightSecondsOpenTheGateFiveDoNot) {
  Start();
  HiddenInformation& spot = Spot();
  Tap(spot, 5);
  Frames(1);
  EXPECT_EQ(ActiveScene(), "Map");
  Tap(spot, 1);
  Frames(2);
  EXPECT_EQ(ActiveScene(), "HiddenMenu");
  EXPECT_NE(engine_.find("AccessGate"), nullptr);
  EXPECT_NE(engine_.find("Camera"), nullptr);
}

TEST_F(HiddenMenuTest, APauseOfEightSecondsStartsANewCount) {
  Start();
  HiddenInformation& spot = Spot();
  Tap(spot, 5);
  // Frames last 0.1 s by default, so 81 of them make 8.1 s, just past the limit. The sixth tap
  // therefore counts as the first of a new series.
  Frames(81);
  Tap(spot, 1);
  EXPECT_EQ(spot.clicksInRow, 1);
  EXPECT_EQ(ActiveScene(), "Map");
}

TEST_F(HiddenMenuTest, TapsDuringATransitionAreIgnored) {
  Start();
  HiddenInformation& spot = Spot();
  SceneLoaderBase::SwitchToScene("Map", 0.3F);
  ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel());
  Tap(spot, 6);
  // The taps are dropped and not saved up: the counter is still 0, so they cannot help to open the
  // gate after the transition.
  EXPECT_EQ(spot.clicksInRow, 0);
  EXPECT_EQ(engine_.find("AccessGate"), nullptr);
}

// The editor needs four taps instead of six and goes straight to the window, without the access
// gate.
TEST_F(HiddenMenuTest, InTheEditorFourTapsOpenTheWindowWithoutTheGate) {
  Start(engine::Platform::Editor);
  Tap(Spot(), 4);
  Frames(10);
  EXPECT_EQ(engine_.find("AccessGate"), nullptr);
  EXPECT_TRUE(HiddenInformation::state().isOpened);
  EXPECT_THAT(Information(), ::testing::HasSubstr(" Prototype: <b>7.10.0</b>\n"));
}

struct RowsCase {
  int width;
  int height;
  int rows;  // the fixed row included
};

class HiddenMenuRowsSplitTest : public HiddenMenuTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(HiddenMenuRowsSplitTest, NineUtilitiesFillRowsByOrientation) {
  // The size has to be set before the window is built, since the number of utilities per row
  // depends on the orientation.
  engine_.facts().screen().set_size(GetParam().width, GetParam().height);
  Start();
  std::vector<HiddenMenuContribution> rows;
  for (int i = 0; i < 9; ++i) rows.push_back(Utility("u" + std::to_string(i)));
  HiddenInformation::ShowWindow("Map", rows);
  Frames(10);
  EXPECT_EQ(ControlRows(), GetParam().rows);
}

// One row is fixed, so landscape leaves 3 - 1 = 2 rows for the nine utilities and portrait 4 - 1 =
// 3. Landscape thus puts at least five into one row.
INSTANTIATE_TEST_SUITE_P(Orientations, HiddenMenuRowsSplitTest,
                         ::testing::Values(RowsCase{1920, 1080, 3}, RowsCase{1080, 2340, 4}));

TEST_F(HiddenMenuTest, AFailingRowIsLoggedAndTheOthersStayInPlace) {
  Start();
  // The failing row is neither last in the list nor lowest in priority, so a good row still has to
  // run after it.
  std::vector<HiddenMenuContribution> rows{
      HiddenMenuContribution::BuildInfo(0, "T", "first", [](std::string& text) { text += "first line\n"; }),
      HiddenMenuContribution::BuildInfo(5, "Broken.Type", "Fails",
                                        [](std::string&) { throw std::runtime_error("boom"); }),
      HiddenMenuContribution::BuildInfo(-1, "T", "last", [](std::string& text) { text += "last line\n"; }),
  };
  HiddenInformation::ShowWindow("Map", rows);
  Frames(10);
  // Each text ends in a line break, but the shown information does not: the final one is trimmed.
  EXPECT_THAT(Information(), ::testing::EndsWith("first line\nlast line"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception,
                            "Hidden menu attach BuildInfo extension failed. Target: Broken.Type.Fails"));
}

TEST_F(HiddenMenuTest, BlocksGetTheRunningHeightAndCloseRunsOnClosedAndReloadsTheScene) {
  Start();
  float blockHeight = -1;
  int closed = 0;
  std::vector<HiddenMenuContribution> rows{
      HiddenMenuContribution::GUIBlock(0, "T", "block",
                                       [&](engine::ui::RectTransform&, float h) {
                                         // A block receives the height used so far and returns the
                                         // height after itself, here 100 more.
                                         blockHeight = h;
                                         return h + 100;
                                       }),
      HiddenMenuContribution::OnClosed(0, "T", "closed", [&] { ++closed; }),
  };
  HiddenInformation::ShowWindow("Map", rows);
  Frames(10);
  // The block does not start at the top: the height it gets is already more than one control line
  // plus 5.
  EXPECT_GT(blockHeight, 5 + HiddenWindow::singleControllLineHeight);
  EXPECT_EQ(engine_.find("Loading"), nullptr);
  HiddenInformation::state().window->CloseWindow();
  Frames(5);
  // The handler must run exactly once, and the scene named in ShowWindow is active again
  // afterwards.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ActiveScene(), "Map");
}

TEST_F(HiddenMenuTest, ClearDataEmptiesThePreferenceStore) {
  Start();
  engine_.prefs().set_int("kept", 3);
  HiddenWindow::ClearData();
  EXPECT_FALSE(engine_.prefs().has_key("kept"));
}

TEST(HiddenWindowSafeAreaTest, TheTopOffsetIsTheTopInsetNotTheBottomOne) {
  // 1080 x 2340 portrait, 80 px cut at the top and 50 at the bottom.
  const engine::Rect safe{0, 50, 1080, 2340 - 80 - 50};
  // The rect is measured from the bottom, so the top inset is 2340 - (50 + 2210) = 80. A first
  // argument of 1170 is half the screen height and halves the result to 40. Without cut-outs the
  // offset is 0 at any scale.
  EXPECT_FLOAT_EQ(HiddenWindow::SafeAreaTopOffset(2340, 2340, safe), 80);
  EXPECT_FLOAT_EQ(HiddenWindow::SafeAreaTopOffset(1170, 2340, safe), 40);
  EXPECT_FLOAT_EQ(HiddenWindow::SafeAreaTopOffset(1000, 2340, {0, 0, 1080, 2340}), 0);
}

}  // namespace
}  // namespace KWO::testing
