#pragma once

#include "engine/core/component.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
class Engine;
}

// The plating game's loss flags, shared by its detectors and `blinsl`.
struct PlatingStatics {
  explicit PlatingStatics(engine::Engine&) {}
  bool dropblinActive = true;
  bool stolActive = true;

  static PlatingStatics& Get();
};

// On each pancake: the game is lost once no camera sees it any more.
class dropblin : public engine::Component, public engine::VisibilityListener {
 public:
  static bool& active() { return PlatingStatics::Get().dropblinActive; }
  void on_became_invisible() override;
};

// On the plate: a pancake that touches it is on the plate.
class dropscript : public engine::Component, public engine::ContactReceiver2D {
 public:
  void on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) override;
};

// On the table: anything that touches it loses the game.
class StolBlinCollider : public engine::Component, public engine::ContactReceiver2D {
 public:
  static bool& active() { return PlatingStatics::Get().stolActive; }
  void on_collision_enter_2d(const engine::Collision2D& collision) override;
  void on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) override;
};
