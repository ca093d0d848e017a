#pragma once

#include <string>

#include "engine/core/script.hpp"

namespace KWO {

// The main menu's background music: at the first frame the clip plays
// looping in the music group, unless it already plays there, so coming back
// to the menu does not restart it.
class MainMenuController : public engine::Script {
 public:
  static constexpr float kMusicVolume = 0.4F;

  std::string BackMusic = "Loop 14 song";

  void start() override;
};

}  // namespace KWO
