/*
 * Checks how cameras and objects are fitted to the screen: the camera's world rectangle, the
 * one-off camera fit, alignment to camera or safe-area edges, safe-area anchors and orientation
 * events. Most expected positions derive from one setup, a size 5 camera at (1, 2) on 1920 x 1080,
 * whose rectangle runs from about -7.889 to 9.889 in x and from -3 to 7 in y. Components that read
 * their fields at creation are added to an inactive object, configured and then activated. Changes
 * to the screen facts reach the polling components only when frames are stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/ui/rect_transform.hpp"
#include "screen_fit_fixture.hpp"
#include "service/core/screen/alignment.hpp"
#include "service/core/screen/get_screen.hpp"
#include "service/core/screen/orientation_monitor.hpp"
#include "service/core/screen/safe_area_alignment.hpp"
#include "service/core/screen/safe_area_container.hpp"
#include "service/core/screen/smart_camera_fit.hpp"

namespace KWO::testing {
namespace {

using engine::Vector2;
using engine::Vector3;
using Utility::SafeAreaAlignment;
using Utility::SafeAreaContainer;

// The orthographic size is half the visible height, so half the width is size times aspect, about
// 8.889. Starting with 5.F keeps the whole expression in float; 16 / 9 alone would be the integer
// 1.
constexpr float kHalfWidth = 5.F * 16 / 9;  // size 5 on 1920 x 1080

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST_F(ScreenFitTest, TheWorldRectangleIsCentredOnTheCameraAndConvertsBothWays) {
  const engine::Camera& camera = MakeCamera();
  EXPECT_NEAR(GetScreen::left(), 1 - kHalfWidth, 1e-4);
  EXPECT_NEAR(GetScreen::right(), 1 + kHalfWidth, 1e-4);
  EXPECT_FLOAT_EQ(GetScreen::bottom(), -3);
  EXPECT_FLOAT_EQ(GetScreen::top(), 7);
  EXPECT_NEAR(GetScreen::width(), 2 * kHalfWidth, 1e-4);
  EXPECT_FLOAT_EQ(GetScreen::height(), 10);
  // The corners carry the camera's own z, -10, not the z of a plane in front of it.
  ExpectNear(GetScreen::MinWorld(camera), {1 - kHalfWidth, -3, -10});
  ExpectNear(GetScreen::MaxWorld(camera), {1 + kHalfWidth, 7, -10});
  // Screen y grows upward, so pixel (0, 1080) is the top left corner. The z of the input is the
  // distance from the camera: 10 in front of z -10 gives world z 0.
  ExpectNear(GetScreen::ScreenToWorldPoint({0, 1080, 10}), {1 - kHalfWidth, 7, 0});
  const Vector2 centre = GetScreen::WorldToScreenPoint({1, 2, 0});
  EXPECT_NEAR(centre.x, 960, 1e-2);
  EXPECT_NEAR(centre.y, 540, 1e-2);
}

TEST_F(ScreenFitTest, EveryQueryWithoutACameraThrowsANullReference) {
  // No camera is created here, so each lambda reaches its query's own camera lookup. The index
  // printed on failure tells which entry did not throw.
  const std::vector<std::function<void()>> queries = {[] { GetScreen::left(); },
                                                      [] { GetScreen::right(); },
                                                      [] { GetScreen::bottom(); },
                                                      [] { GetScreen::top(); },
                                                      [] { GetScreen::width(); },
                                                      [] { GetScreen::height(); },
                                                      [] { GetScreen::ScreenToWorldPoint({}); },
                                                      [] { GetScreen::WorldToScreenPoint({}); },
                                                      [] { SafeAreaContainer::MinSafeAreaWorld(); }};
  for (std::size_t i = 0; i < queries.size(); ++i)
    EXPECT_THROW(queries[i](), engine::NullReferenceError) << i;
}

TEST_F(ScreenFitTest, SmartAspectRatioFitsTheCameraOnceByTheFirstRowTheScreenReaches) {
  struct Case {
    int width;
    int height;
    float size;
  };
  // A row fits to the midpoint between its own aspect and 16:9. For 1024 x 768 that is (1.333 +
  // 1.778) / 2 = 1.556, so the size grows to 5 * 1.778 / 1.556 = 5.714; for 2160 x 1080 it is
  // 1.889 and the size shrinks to about 4.706.
  const Case cases[] = {
      {1920, 1080, 5},                        // the layout's own shape
      {1080, 1920, 5},                        // portrait 16:9 stops at the 16:9 row, which keeps the height
      {1024, 768, 5 * 1.77778F / 1.55556F},   // the 4:3 row keeps the width halfway
      {2160, 1080, 5 * 1.77778F / 1.88889F},  // the 18:9 row
      {1200, 1000, 5},                        // narrower than every row
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    // The object stays inactive until the camera stands beside the fitting component, so the fit
    // finds a camera to change.
    engine::SceneObject& object = Inactive("Camera");
    engine::Camera& camera = object.add_component<engine::Camera>();
    object.add_component<SmartAspectRatio>();
    object.set_active(true);
    Frames(1);
    EXPECT_NEAR(camera.orthographic_size, c.size, 1e-3) << c.width << "x" << c.height;
    EXPECT_EQ(object.get_component<SmartAspectRatio>(), nullptr) << "the component goes after its one fit";
    // Removed at once, so the next screen shape starts without the camera of this one.
    engine_.destroy_immediate(object);
  }
  // The third argument sets how far the width is kept: 1 stops at the midpoint of the two aspects,
  // while 2 uses the screen's aspect in full, giving 5 * 1.778 / 1.333 = 6.667 and the unchanged
  // half width 8.889.
  EXPECT_NEAR(SmartAspectRatio::SizeForAspect(5, 4.F / 3, 1, 16.F / 9), 5 * 1.77778F / 1.55556F, 1e-3);
  EXPECT_NEAR(SmartAspectRatio::SizeForAspect(5, 4.F / 3, 2, 16.F / 9), 5 * 16.F / 9 / (4.F / 3), 1e-4);
}

// The area of the camera at (1, 2) with size 5 on 1920 x 1080.
constexpr float kLeft = 1 - kHalfWidth;
constexpr float kRight = 1 + kHalfWidth;

TEST_F(ScreenFitTest, AlignmentPinsToEdgesCentreOrAFractionOfTheHalfSize) {
  MakeCamera();
  using H = Alignment::hAlignment;
  using V = Alignment::vAlignment;
  struct Case {
    bool relative;
    H h;
    V v;
    Vector2 offset;
    Vector3 expected;
  };
  // With relative set, offsets count in whole screen sizes: left plus 1 width is the right edge,
  // and top 7 minus 1 height of 10 is -3. Otherwise they are world units, except for
  // centerRelative, where 0.5 means half of the half size: y is 2 - 0.5 * 5 = -0.5. An axis set to
  // none ignores its offset, and z stays 5 throughout.
  const Case cases[] = {
      {true, H::left, V::top, {1, -1}, {kRight, -3, 5}},
      {false, H::left, V::top, {0.5F, -0.5F}, {kLeft + 0.5F, 6.5F, 5}},
      {false, H::center, V::center, {0.25F, 0.25F}, {1.25F, 2.25F, 5}},
      {false, H::right, V::bottom, {-1, 1}, {kRight - 1, -2, 5}},
      {false, H::centerRelative, V::centerRelative, {0.5F, -0.5F}, {1 + kHalfWidth / 2, -0.5F, 5}},
      {false, H::none, V::none, {9, 9}, {3, 4, 5}},
  };
  for (const Case& c : cases) {
    const Alignment& alignment =
        Pinned<Alignment>({3, 4, 5}, c.h, c.v, c.offset, [&c](Alignment& a) { a.relative = c.relative; });
    // No frame is stepped before this check: with awakeApply at its default, activation alone
    // places the object.
    ExpectNear(alignment.transform().position(), c.expected);
    engine_.destroy_immediate(alignment.object());
  }
}

TEST_F(ScreenFitTest, AlignmentWithoutAwakeApplyWaitsForTheFirstFrame) {
  MakeCamera();
  engine::SceneObject& object = Inactive("Pinned");
  Alignment& alignment = object.add_component<Alignment>();
  alignment.awakeApply = false;
  alignment.hAlign = Alignment::hAlignment::left;
  object.set_active(true);
  // Activation must leave the object at its start; the move to the left edge comes with the frame
  // stepped below.
  EXPECT_FLOAT_EQ(object.transform().position().x, 0);
  Frames(1);
  EXPECT_NEAR(object.transform().position().x, kLeft, 1e-4);
}

TEST_F(ScreenFitTest, TheRelativeFormOfAPlacementKeepsItAndAZeroHalfSizeGivesNoOffset) {
  engine::Camera& camera = MakeCamera();
  engine::SceneObject& object = engine_.create_object("Pinned");
  Alignment& alignment = object.add_component<Alignment>();
  object.transform().set_position({4, -1, 0});
  // Turns the current place into fractions of the half size: x is (4 - 1) / 8.889 = 0.3375 and y
  // is (-1 - 2) / 5 = -0.6. Both alignments are switched to centerRelative to match.
  alignment.GetRelativePosition();
  EXPECT_EQ(alignment.hAlign, Alignment::hAlignment::centerRelative);
  EXPECT_EQ(alignment.vAlign, Alignment::vAlignment::centerRelative);
  EXPECT_NEAR(alignment.xOffset, 3 / kHalfWidth, 1e-5);
  EXPECT_FLOAT_EQ(alignment.yOffset, -0.6F);
  // Moved away first, so that only the stored offsets can bring the object back.
  object.transform().set_position({0, 0, 0});
  alignment.SetAlignment();
  ExpectNear(object.transform().position(), {4, -1, 0});

  // The offset is position minus pinned edge: 2 left of the right edge gives -2, and -1 above the
  // bottom at -3 gives 2.
  EXPECT_EQ(Alignment::CalculateOffsetForPosition(camera, Alignment::hAlignment::right,
                                                  Alignment::vAlignment::bottom, {kRight - 2, -1, 0}),
            Vector2(-2, 2));
  // A size of 0 makes both half sizes 0; the fraction must then come out as 0, not as the result
  // of a division by zero.
  camera.orthographic_size = 0;
  EXPECT_EQ(Alignment::CalculateOffsetForPosition(camera, Alignment::hAlignment::centerRelative,
                                                  Alignment::vAlignment::centerRelative, {4, -1, 0}),
            Vector2(0, 0));
}

TEST_F(ScreenFitTest, SafeAreaAlignmentPinsToTheSafeAreaOrToTheCamera) {
  MakeCamera();
  engine_.facts().screen().set_safe_area({0, 0, 1920, 1000});  // a notch at the top
  // The safe area covers 1000 of 1080 pixels, so its top lies 9.259 world units above the bottom
  // at -3, at about 6.259.
  constexpr float kSafeTop = -3 + 10.F * 1000 / 1080;
  using V = SafeAreaAlignment::vAlignment;
  using H = SafeAreaAlignment::hAlignment;
  struct Case {
    bool relative_safe_area;
    H h;
    V v;
    Vector3 expected;
  };
  // The safe centre in y is (6.259 - 3) / 2 = 1.630, half a unit below which the second row
  // expects the object. The third row uses the camera's top, 7, although the safe area ends lower.
  const Case cases[] = {
      {true, H::right, V::top, {kRight - 1, kSafeTop - 0.5F, 0}},
      {true, H::center, V::center, {1 - 1, (kSafeTop - 3) / 2 - 0.5F, 0}},
      {false, H::left, V::top, {kLeft - 1, 7 - 0.5F, 0}},
      {true, H::none, V::bottom, {3, -3.5F, 0}},
  };
  for (const Case& c : cases) {
    const SafeAreaAlignment& alignment = Pinned<SafeAreaAlignment>(
        {3, 4, 0}, c.h, c.v, {-1, -0.5F}, [&c](SafeAreaAlignment& a) { a.relativeSafeArea = c.relative_safe_area; });
    const engine::SceneObject& object = alignment.object();
    ExpectNear(object.transform().position(), c.expected);
    // The reverse calculation, fed with the place just reached, must return the offsets that led
    // there. An axis set to none has no edge to measure from and gives 0.
    const Vector2 offset = alignment.CalculateOffsetForPosition(*GetScreen::FindCamera(), c.h, c.v,
                                                                object.transform().position());
    EXPECT_NEAR(offset.x, c.h == H::none ? 0 : -1, 1e-4);
    EXPECT_NEAR(offset.y, -0.5F, 1e-4);
    engine_.destroy_immediate(alignment.object());
  }
  EXPECT_NEAR(SafeAreaContainer::top(), kSafeTop, 1e-4);
  // The safe area spans the full width, so its right edge is the camera's.
  EXPECT_NEAR(SafeAreaContainer::right(), kRight, 1e-4);
}

class SafeAreaContainerTest : public ScreenFitTest {
 protected:
  engine::ui::RectTransform& Rect() {
    // The cast holds because the object is created with a RectTransform as its transform.
    return static_cast<engine::ui::RectTransform&>(
        engine_.create_object_with_transform<engine::ui::RectTransform>("Overlay").transform());
  }
  SafeAreaContainer& Container(bool ignoreX, bool ignoreY) {
    // Inactive() would create a plain transform, so the object is made here and switched off by
    // hand until the ignore flags are set.
    engine::SceneObject& object = engine_.create_object_with_transform<engine::ui::RectTransform>("Overlay");
    object.set_active(false);
    SafeAreaContainer& container = object.add_component<SafeAreaContainer>();
    container.ignoreX = ignoreX;
    container.ignoreY = ignoreY;
    object.set_active(true);
    return container;
  }
  static void ExpectAnchors(const engine::ui::RectTransform& rect, Vector2 min, Vector2 max) {
    EXPECT_NEAR(rect.anchor_min().x, min.x, 1e-4);
    EXPECT_NEAR(rect.anchor_min().y, min.y, 1e-4);
    EXPECT_NEAR(rect.anchor_max().x, max.x, 1e-4);
    EXPECT_NEAR(rect.anchor_max().y, max.y, 1e-4);
  }
};

TEST_F(SafeAreaContainerTest, AnchorsFollowTheSafeAreaOnTheAxesNotIgnored) {
  struct Case {
    engine::Rect area;
    bool ignoreX;
    bool ignoreY;
    Vector2 min;
    Vector2 max;
  };
  // Anchors are the edges of the area divided by the screen size: x 96 / 1920 = 0.05 and (96 +
  // 1728) / 1920 = 0.95. An ignored axis spans 0 to 1 whatever the area says, as the third row
  // shows with its inset of 96.
  const Case cases[] = {
      {{0, 100, 1920, 880}, false, false, {0, 100.F / 1080}, {1, 980.F / 1080}},
      {{0, 100, 1920, 880}, false, true, {0, 0}, {1, 1}},
      {{96, 100, 1728, 880}, true, false, {0, 100.F / 1080}, {1, 980.F / 1080}},
      {{96, 0, 1728, 1080}, false, false, {0.05F, 0}, {0.95F, 1}},
  };
  for (const Case& c : cases) {
    engine_.facts().screen().set_safe_area(c.area);
    SafeAreaContainer& container = Container(c.ignoreX, c.ignoreY);
    EXPECT_EQ(container.lastSafeArea, c.area);
    ExpectAnchors(*container.container, c.min, c.max);
    engine_.destroy_immediate(container.object());
  }
}

TEST_F(SafeAreaContainerTest, OnlyAChangedSafeAreaIsWrittenAgain) {
  SafeAreaContainer& container = Container(false, false);
  engine::ui::RectTransform& rect = *container.container;
  ExpectAnchors(rect, {0, 0}, {1, 1});
  rect.set_anchor_min({0.3F, 0.3F});  // a write of the container would undo this
  // The safe area is the same in these frames, so the foreign anchor has to survive them.
  Frames(3);
  ExpectAnchors(rect, {0.3F, 0.3F}, {1, 1});
  engine_.facts().screen().set_safe_area({0, 100, 1920, 880});
  Frames(1);
  ExpectAnchors(rect, {0, 100.F / 1080}, {1, 980.F / 1080});
}

TEST_F(SafeAreaContainerTest, AScreenWithoutPixelsRetriesEachFrameWithTheSafeAreaOfThen) {
  engine::ui::RectTransform& rect = Rect();
  engine::ui::RectTransform& gone = Rect();
  // Without pixels there is nothing to divide by, so the anchors keep their 0.5 until a later
  // frame finds a real size. The safe area is changed after the Refresh calls to show that the
  // retry reads it afresh.
  engine_.facts().screen().set_size(0, 0);
  SafeAreaContainer::Refresh(rect, false, false);
  SafeAreaContainer::Refresh(gone, false, false);
  Frames(2);
  engine_.destroy_immediate(gone.object());  // its retry finds nothing to write
  ExpectAnchors(rect, {0.5F, 0.5F}, {0.5F, 0.5F});
  engine_.facts().screen().set_size(1920, 1080);
  engine_.facts().screen().set_safe_area({0, 100, 1920, 880});
  Frames(1);
  ExpectAnchors(rect, {0, 100.F / 1080}, {1, 980.F / 1080});
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
}

TEST_F(SafeAreaContainerTest, WithoutARectTransformItReportsAndDoesNothing) {
  engine::SceneObject& object = engine_.create_object("Plain");
  // The object is already active, so the error is logged while the component is being added.
  const SafeAreaContainer& container = object.add_component<SafeAreaContainer>();
  EXPECT_TRUE(
      log_.contains(engine::LogLevel::Error, "Cannot apply safe area - no RectTransform found on Plain"));
  engine_.facts().screen().set_safe_area({0, 100, 1920, 880});
  // A changed area would normally be applied in these frames; lastSafeArea stays empty and the
  // error is not logged again.
  Frames(2);
  EXPECT_EQ(container.lastSafeArea, engine::Rect{});
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 1u);
}

class OrientationMonitorTest : public ScreenFitTest {
 protected:
  // Each call builds a new handler, but all carry the fixture as token, which is what lets -=
  // remove a handler added through an earlier call.
  SafeEvent<void()>::Handler Counter() {
    return WithToken<void()>(this, [this] { ++changes_; });
  }
  void Turn(engine::ScreenOrientation orientation) {
    // The monitor notices a turn only when a frame runs, so the two steps belong together.
    engine_.facts().screen().set_orientation(orientation);
    Frames(1);
  }
  int changes_ = 0;
};

TEST_F(OrientationMonitorTest, AnAppLockedToLandscapeIgnoresSubscriptions) {
  engine::Screen& screen = engine_.facts().screen();
  // With both portrait orientations barred no flip between the kinds can occur, and subscribing
  // creates no monitor agent.
  screen.set_autorotate_allowed(engine::ScreenOrientation::Portrait, false);
  screen.set_autorotate_allowed(engine::ScreenOrientation::PortraitUpsideDown, false);
  OrientationMonitor::OnOrientationChanged() += Counter();
  EXPECT_FALSE(OrientationMonitor::agent());
  Turn(engine::ScreenOrientation::Portrait);
  EXPECT_EQ(changes_, 0);
}

TEST_F(OrientationMonitorTest, EachFlipIsReportedOnceUntilTheLastHandlerLeaves) {
  engine::Screen& screen = engine_.facts().screen();
  screen.set_autorotate_allowed(engine::ScreenOrientation::LandscapeLeft,
                                false);  // one of each kind is enough
  screen.set_autorotate_allowed(engine::ScreenOrientation::PortraitUpsideDown, false);
  OrientationMonitor::OnOrientationChanged() += Counter();
  ASSERT_TRUE(OrientationMonitor::agent());
  EXPECT_TRUE(OrientationMonitor::IsLandscape());
  Turn(engine::ScreenOrientation::LandscapeRight);  // still landscape
  EXPECT_EQ(changes_, 0);
  // The first frame reports the flip; the two extra frames show that staying in portrait adds no
  // further report.
  Turn(engine::ScreenOrientation::Portrait);
  Frames(2);
  EXPECT_EQ(changes_, 1);
  EXPECT_FALSE(OrientationMonitor::IsLandscape());
  Turn(engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(changes_, 2);
  // Removing the last handler disables the agent but does not destroy it, so it can still be asked
  // for its state.
  OrientationMonitor::OnOrientationChanged() -= Counter();
  EXPECT_FALSE(OrientationMonitor::agent()->enabled());
  Turn(engine::ScreenOrientation::Portrait);
  EXPECT_EQ(changes_, 2);
  // The direct check sees the portrait turn even though the disabled monitor never reported it.
  EXPECT_FALSE(OrientationMonitor::CheckLandscapeOrientation());
}

}  // namespace
}  // namespace KWO::testing
