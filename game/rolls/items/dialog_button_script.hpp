#pragma once

#include "engine/core/script.hpp"
#include "engine/pointer/pointer_handler.hpp"

// The corner button of the rice-roll scene: a click finishes the scene at
// any time.
class DialogButtonScript : public engine::Script, public engine::PointerHandler {
 public:
  bool isDown = false;

  void on_pointer_down() override;
  void on_pointer_up() override { isDown = false; }
  void on_pointer_click() override;
};
