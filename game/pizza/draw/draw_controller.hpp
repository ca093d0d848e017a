#pragma once

#include "engine/data/event_binding.hpp"
#include "game/pizza/draw/draw_controller_base.hpp"

namespace Game::Scripts::Vorlo {

// Completion also runs the authored afterDrawComplete and, with
// inactiveAfterDraw, stops the painting.
class DrawController : public DrawControllerBase {
 public:
  engine::EventBinding<> afterDrawComplete;
  bool inactiveAfterDraw = false;

  void OnDrawComplete() override;
};

}  // namespace Game::Scripts::Vorlo
