#pragma once

#include "sdk/video/full_screen_video.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// Start-up hook of wave 1: plays the settings' splash video full screen
// (opaque white background, no controls, aspect fill) before the first scene
// loads, returning when the player returns; an empty path does nothing.
struct SplashMovie {
  // The engine's full-screen player.
  struct Player {
    explicit Player(engine::Engine& engine);
    engine::sdk::video::FullScreenVideo video;
  };

  static void Play();
};

}  // namespace KWO
