#pragma once

namespace KWO {

// Start-up hook of wave 1: plays the settings' splash video full screen
// before the first scene loads; an empty path does nothing.
struct SplashMovie {
  static void Play();
};

}  // namespace KWO
