#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rolls/data/base_move_item.hpp"
#include "skeleton/skeleton_animation.hpp"

class PaintingBambuk;
class MoveBambukUpScript;

// One bamboo mat to choose: dragged onto the outline it rolls out flat
// down the table while its picture is revealed, and the rolling mat takes
// its kind's skin.
class TakeBambukScript : public BaseMoveItem, public engine::PointerHandler {
 public:
  static constexpr float kDropMove = 0.2F;
  static constexpr float kRollOut = 2;
  static constexpr float kMissBack = 0.5F;
  static constexpr float kHintTime = 1.5F;
  static constexpr int kHeldOrder = 50;
  static constexpr int kRestingOrder = 2;

  engine::Ref<PaintingBambuk> m_Painting;
  engine::Ref<MoveBambukUpScript> m_MoveBambuk;
  engine::Ref<engine::Transform> m_MovePosition;
  engine::Ref<engine::Transform> m_EndPosition;
  engine::Ref<engine::skeleton::SkeletonAnimation> m_Bambuk;
  engine::Ref<engine::SpriteRenderer> m_BambooContur;
  int type = 0;
  engine::Vector3 m_StartPosition;
  bool isActive = false;
  bool isDown = false;
  float range = 0.5F;

  // Only the hinted mat shows the blinking outline and the finger.
  void Activate(bool hint);

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;

 private:
  void RollOut();
  void RolledOut();
};
