#pragma once

namespace engine {
class Engine;
}

// The dough scenes' hint arrow statics that a missed tap writes: the arrow
// restarts its count and blocks its own miss handling.
struct HintArrowStatics {
  explicit HintArrowStatics(engine::Engine&) {}
  float timer = 0;
  bool deyblockmimo = false;

  static HintArrowStatics& Get();
};
