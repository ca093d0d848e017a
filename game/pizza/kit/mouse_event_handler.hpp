#pragma once

#include "engine/core/script.hpp"
#include "engine/data/event_binding.hpp"
#include "engine/pointer/pointer_handler.hpp"

namespace Game::Scripts::Vorlo {

// Forwards a press of its object's collider to mouseDown and the release to mouseUp.
class MouseEventHandler : public engine::Script, public engine::PointerHandler {
 public:
  engine::EventBinding<> mouseDown;
  engine::EventBinding<> mouseUp;

  void on_pointer_down() override { mouseDown.invoke(); }
  void on_pointer_up() override { mouseUp.invoke(); }
};

}  // namespace Game::Scripts::Vorlo
