#pragma once

#include "engine/core/component.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"

// A kill zone: destroys whatever collides with it or enters it.
class DropFruitDestroy : public engine::Component, public engine::ContactReceiver2D {
 public:
  void on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) override;
  void on_collision_enter_2d(const engine::Collision2D& collision) override;
};
