/*
 * Declares the plate of rice with its three scoops, their targets and the state recorded for a new
 * round. The numbered members belong together by index, and Scoops gives them in that order to the
 * code that loops or picks by scoop number.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/material.hpp"
#include "game/rolls/data/base_move_item.hpp"
#include "skeleton/skeleton_animation.hpp"

// The sauced rice in its plate: one tap and three scoops of it are carried
// one after another onto the nori, then the paddle comes to spread them.
class RiceInPlateScript : public BaseMoveItem, public engine::PointerHandler {
 public:
  // The look a renderer's own material had before the splatter.
  struct Shader {
    engine::render::ShaderKind shader = engine::render::ShaderKind::Sprite;
    engine::Material::MaskOverride mask = engine::Material::MaskOverride::Inherit;
  };
  static constexpr float kScoopMove = 1;
  // Shorter than kScoopMove, so two scoops are in the air at once.
  static constexpr float kScoopGap = 0.5F;
  // Plays "Take" faster: a stretch of 1 second lasts about 0.71.
  static constexpr float kTimeScale = 1.4F;
  // Order of scoop 0; the others add their index.
  static constexpr int kFirstOrder = 7;

  // Only its shader and mask override are copied onto a landed scoop; the scoop keeps its own
  // material object.
  std::shared_ptr<engine::Material> m_Splatter;
  engine::Ref<engine::BoxCollider2D> m_RiceInPlateCollider;
  engine::Ref<engine::skeleton::SkeletonAnimation> m_Rice1;
  engine::Ref<engine::skeleton::SkeletonAnimation> m_Rice2;
  engine::Ref<engine::skeleton::SkeletonAnimation> m_Rice3;
  engine::Ref<engine::Transform> m_MovePositionTop;
  engine::Ref<engine::Transform> m_MovePositionCenter;
  engine::Ref<engine::Transform> m_MovePositionBottom;
  bool isActive = false;
  bool isDown = false;
  engine::Vector3 m_StartPositionRice1;
  engine::Vector3 m_StartPositionRice2;
  engine::Vector3 m_StartPositionRice3;
  // A single record for all three scoops, filled in Landed and read in Init.
  Shader m_StartShader;
  int m_Rice1SortingOrder = 0;
  int m_Rice2SortingOrder = 0;
  int m_Rice3SortingOrder = 0;
  // Tint set on every skeleton slot of a scoop, about 249, 225, 162 in bytes.
  engine::Color brown{0.9764706F, 0.88235295F, 0.63529414F, 1};

  void start() override;
  void Activate();
  engine::tw::Tween StartMove() { return MoveToTarget(); }
  void Hide();
  void Init();

  void on_pointer_down() override;

 private:
  // The order is fixed: Scoop pairs index 0, 1 and 2 with the top, centre and bottom places, and
  // Init pairs them with the recorded positions and orders.
  std::array<engine::Ref<engine::skeleton::SkeletonAnimation>, 3> Scoops() const { return {m_Rice1, m_Rice2, m_Rice3}; }
  engine::Coroutine ScoopRoutine();
  void Scoop(int scoop);
  void Landed(int scoop);
};
