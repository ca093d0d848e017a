#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Engine;
}

// The number of pancakes fried since the menu last set it to 0.
class countblin : public engine::Component {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    int count = 0;
  };
  static int& count();
};
