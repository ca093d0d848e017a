/*
 * Checks the state a Screen keeps: its defaults, the values that follow from its size, and the
 * callbacks that report changes. A new size recomputes the safe area and the orientation, so a
 * safe area set earlier is lost. General changes go through the changed() event, while the sleep
 * timeout has a hook of its own.
 */
#include "engine/app/screen.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Screen, HeadlessDefaults) {
  Screen screen;
  EXPECT_EQ(screen.width(), 1920);
  EXPECT_EQ(screen.height(), 1080);
  EXPECT_EQ(screen.safe_area(), (Rect{0, 0, 1920, 1080}));
  EXPECT_EQ(screen.orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(screen.dpi(), 160.0f);
  EXPECT_EQ(screen.sleep_timeout(), kSleepTimeoutSystemSetting);
  EXPECT_TRUE(screen.autorotate_allowed(ScreenOrientation::PortraitUpsideDown));
}

TEST(Screen, ResizeResetsSafeAreaAndOrientationAndNotifies) {
  Screen screen;
  int changes = 0;
  screen.changed().add([&] { ++changes; });

  screen.set_safe_area({0, 40, 1920, 1000});
  EXPECT_EQ(changes, 1);
  screen.set_size(720, 1280);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(screen.safe_area(), (Rect{0, 0, 720, 1280}));
  EXPECT_EQ(screen.orientation(), ScreenOrientation::Portrait);
  screen.set_size(720, 1280);
  EXPECT_EQ(changes, 2);  // nothing changed
  screen.set_size(800, 800);
  // A square counts as landscape; portrait needs a height greater than the width.
  EXPECT_EQ(screen.orientation(), ScreenOrientation::LandscapeLeft);
  screen.set_orientation(ScreenOrientation::LandscapeRight);
  screen.set_dpi(96.0f);
  // One for the safe area, two for the real resizes, one for the orientation and one for the dpi.
  // The values a resize derives add no notification of their own.
  EXPECT_EQ(changes, 5);
}

TEST(Screen, SleepTimeoutHookSeesEveryChange) {
  Screen screen;
  std::vector<int> seen;
  screen.set_sleep_timeout_hook([&](int timeout) { seen.push_back(timeout); });
  screen.set_sleep_timeout(kSleepTimeoutNever);
  screen.set_sleep_timeout(30);
  screen.set_sleep_timeout(kSleepTimeoutSystemSetting);
  // The literals pin the constants: kSleepTimeoutNever is -1 and kSleepTimeoutSystemSetting is -2.
  EXPECT_EQ(seen, (std::vector<int>{-1, 30, -2}));
  EXPECT_EQ(screen.sleep_timeout(), -2);
}

TEST(Screen, AutorotatePerOrientation) {
  Screen screen;
  screen.set_autorotate_allowed(ScreenOrientation::Portrait, false);
  EXPECT_FALSE(screen.autorotate_allowed(ScreenOrientation::Portrait));
  EXPECT_TRUE(screen.autorotate_allowed(ScreenOrientation::LandscapeLeft));
}

}  // namespace
}  // namespace engine
