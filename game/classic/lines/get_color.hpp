#pragma once

#include "engine/core/script.hpp"

namespace engine {
class Engine;
}

// Arms the topping line with the colour of the first bottle tapped.
class GetColor : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    bool razreshitnalivat = false;
  };
  static bool& razreshitnalivat();

  bool selectcolor = true;

  void start() override;
  void update() override;
};
