#pragma once

#include <array>

#include "engine/core/engine.hpp"

namespace KWO {

// A random background-music rotation: a random "Loop N song" in FX, the
// MUSIC group turned down, and the next pick 60 s of real time later.
class BackgroundSoundController {
 public:
  static constexpr std::array<int, 19> ActiveMusic{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 14, 16, 17, 19, 23, 24, 25, 27, 28};
  static constexpr float kRotationSeconds = 60;
  static constexpr float kMusicVolume = 0.2F;

  struct State {
    explicit State(engine::Engine&) {}
    int NumberMusic = 0;
    float LenghtMusic = 0;
  };

  BackgroundSoundController() = delete;
  static State& Statics();
  static void BackgroundMusic();
};

}  // namespace KWO
