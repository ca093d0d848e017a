#pragma once

#include "engine/core/script.hpp"

// The logo scene of the older start path: 3 s after it starts the older
// menu scene loads, by name, straight through the engine.
class logo : public engine::Script {
 public:
  static constexpr float kShowFor = 3;
  static constexpr const char* kMenuScene = "menu";

  void start() override;
};
