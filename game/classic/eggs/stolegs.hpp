#pragma once

#include "engine/core/script.hpp"

// The egg table: its opening line and hint spots, and the hand-over of the
// eggs (the object "яйцо 1") to the eating scene from the next button.
class stolegs : public engine::Script {
 public:
  static constexpr float kHandOverAfterLine = 1;

  void start() override;

  void NextScene();
  // Bound to the table's buttons; does nothing.
  void ketchup() {}
};
