/*
 * Declares a pressable mat whose collider and isActive are switched as a pair by Activate() and
 * Init(), with the collider off from start() until it is armed.
 */
#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"

// A mat that slides away to m_MovePosition when pressed once armed.
class TurnOffBambuk : public engine::Script, public engine::PointerHandler {
 public:
  static constexpr float kMove = 1;

  engine::Ref<engine::Transform> m_MovePosition;
  engine::Ref<engine::BoxCollider2D> m_Collider;
  bool isActive = false;
  // Blocks a further press once one has been accepted.
  bool isDown = false;

  void start() override { SetCollider(false); }
  void Activate();
  void Init();

  void on_pointer_down() override;

 private:
  void SetCollider(bool on);
};
