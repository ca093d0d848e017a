#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "engine/core/event.hpp"
#include "engine/math/rect.hpp"
#include "engine/text/enum_table.hpp"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

ENGINE_ENUM_TABLE(ScreenOrientation, {ScreenOrientation::Portrait, "Portrait"},
                  {ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
                  {ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
                  {ScreenOrientation::LandscapeRight, "LandscapeRight"})

// Sleep time-out values besides a number of seconds.
inline constexpr int kSleepTimeoutNever = -1;
inline constexpr int kSleepTimeoutSystemSetting = -2;

// The screen as the game sees it. Headless defaults: 1920x1080 pixels, 160 dpi,
// the full screen as safe area, landscape left, every orientation allowed for
// auto-rotation, the system's sleep time-out.
class Screen {
 public:
  using SleepTimeoutHook = std::function<void(int timeout)>;

  Screen();

  int width() const { return width_; }
  int height() const { return height_; }
  // A new size (a window resize) also resets the safe area to the full screen
  // and the orientation to the desktop rule: landscape left when width >= height,
  // else portrait.
  void set_size(int width, int height);

  // In screen pixels, origin at the bottom left.
  const Rect& safe_area() const { return safe_area_; }
  void set_safe_area(const Rect& area);

  ScreenOrientation orientation() const { return orientation_; }
  void set_orientation(ScreenOrientation orientation);

  bool autorotate_allowed(ScreenOrientation orientation) const;
  void set_autorotate_allowed(ScreenOrientation orientation, bool allowed);

  float dpi() const { return dpi_; }
  void set_dpi(float dpi);

  // Raised after a change of size, safe area, orientation or dpi that alters a
  // value.
  Event<>& changed() { return changed_; }

  // -1 never sleep, -2 the system setting, otherwise seconds. The hook (the
  // app's, which disables the screen saver on "never") runs on every change.
  int sleep_timeout() const { return sleep_timeout_; }
  void set_sleep_timeout(int timeout);
  void set_sleep_timeout_hook(SleepTimeoutHook hook);

 private:
  void notify_changed() { changed_.raise(); }

  int width_ = 1920;
  int height_ = 1080;
  Rect safe_area_;
  ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
  std::array<bool, 4> autorotate_{true, true, true, true};
  float dpi_ = 160.0f;
  int sleep_timeout_ = kSleepTimeoutSystemSetting;
  SleepTimeoutHook sleep_timeout_hook_;
  Event<> changed_;
};

// The desktop rule: landscape left when width >= height, else portrait.
ScreenOrientation desktop_orientation(int width, int height);

}  // namespace engine
