#pragma once

#include "engine/core/component.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"

// Added to each butter piece when the slicing is done: a piece that lands on
// the pan ("pan") or the bowl ("miska") is counted by that scene's controller
// and disappears; anything else it touches leaves it in play.
class ColliderEnterPan : public engine::Component, public engine::ContactReceiver2D {
 public:
  void on_collision_enter_2d(const engine::Collision2D& collision) override;
};
