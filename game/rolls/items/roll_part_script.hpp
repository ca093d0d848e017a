#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
class Engine;
}

// A cut piece of the roll: tapped, its round face flies to a free place on
// the serving plate; the eighth arrival of a visit finishes the scene.
class RollPartScript : public engine::Script, public engine::PointerHandler {
 public:
  // The pieces that have arrived on the plate, per engine.
  struct State {
    explicit State(engine::Engine&) {}
    int count = 0;
  };
  static constexpr int kFinishCount = 8;
  static constexpr int kOrderDrop = 20;
  static constexpr int kFlyingRaise = 10;
  static constexpr float kFlyTime = 1;

  static int& count();

  engine::Ref<engine::SpriteRenderer> m_Roll;
  engine::Ref<engine::SpriteRenderer> m_Front;
  engine::Ref<engine::BoxCollider2D> m_Collider;
  bool isActive = false;
  bool isDown = false;
  int m_RollOrder = 0;
  int m_FrontOrder = 0;

  void start() override;
  void Activate() { isActive = true; }
  void DecreaseOrder();
  void IncrementOrder();

  void on_pointer_down() override;
  void on_pointer_up() override { isDown = false; }

 private:
  static void Arrived();
};
