#pragma once

#include "engine/core/script.hpp"

// The cupcake decoration table: greets the child, brings in the panel with
// the exit button after a set time and hands the cupcakes to the eating
// scene. The exit button runs `butt`, then `NextScene`.
class stolkeks : public engine::Script {
 public:
  int SecondsToBannerShowTimer = 0;
  int deystvie = 1;

  // Clears the ingredients; with the effects muted hands over at once, else says the exit line.
  void butt();
  // Says the exit line in the voice group and hands over when it ends.
  void NextScene();

  void awake() override;
  void start() override;
};
