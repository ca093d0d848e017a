/*
 * Declares a draggable sheet ruled by two flags. Activate opens it, the pointer handlers act only
 * while it is open, and Init clears the held flag and puts the recorded look back.
 */
#pragma once

#include <memory>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rolls/data/base_move_item.hpp"

// The nori sheet: dragged onto its blinking outline on the mat, it is laid
// there and the rice step begins.
class NoriScript : public BaseMoveItem, public engine::PointerHandler {
 public:
  static constexpr float kHeldScale = 1.05F;
  static constexpr float kLift = 0.5F;
  static constexpr float kDrop = 0.1F;
  static constexpr float kMissBack = 0.5F;
  static constexpr float kHintTime = 1.2F;
  // A release counts as a hit only below this distance between the sheet and the outline.
  static constexpr float kRange = 0.3F;
  // Sorting order while held; a miss or Init returns to m_StartSortingOrder.
  static constexpr int kHeldOrder = 50;

  engine::Ref<engine::SpriteRenderer> m_MovePosition;
  engine::Ref<engine::SpriteRenderer> m_Nori;
  engine::Ref<engine::SceneObject> noriOnBambuk;
  // start points this at the same renderer as m_Nori, so a change made through either shows on
  // both.
  engine::Ref<engine::SpriteRenderer> m_NoriSpriteRenderer;
  engine::Vector3 m_NoriStartPosition;
  engine::Vector3 m_NoriStartScale;
  std::shared_ptr<engine::Material> m_StartMaterial;
  int m_StartSortingOrder = 0;
  bool isActive = false;
  bool isDown = false;

  void start() override;
  engine::tw::Tween StartMove() { return MoveToTarget(); }
  void Activate();
  void Hide();
  void Init();

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;

 private:
  engine::Ref<engine::Transform> Sheet() const;
  void Laid();
};
