#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rolls/data/base_move_item.hpp"

class PaintingRice;
class RolesController;

// The rice paddle, used twice: held with its tip near the plate it stirs the
// rice and sauce until enough stirring time has passed; later, dragged over
// the nori, it spreads the rice until the rice painter reports enough.
class KitchenVanScript : public BaseMoveItem, public engine::PointerHandler {
 public:
  static constexpr float kStirRange = 1.2F;
  static constexpr float kHeldTurnY = -60;
  static constexpr float kTurnTime = 0.5F;
  static constexpr float kDragTime = 0.1F;
  static constexpr float kBackTime = 1;
  static constexpr float kHintRadius = 0.8F;
  static constexpr float kHintJitter = 0.1F;
  static constexpr float kStirHintTime = 3.8F;
  static constexpr float kSpreadHintTime = 4.5F;
  static constexpr int kHeldOrder = 50;

  engine::Ref<PaintingRice> m_PaintingRice;
  engine::Ref<engine::Transform> m_PlatePosition;
  engine::Ref<engine::Transform> m_Target;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  bool isActiveRiceInPlate = false;
  bool isActiveRiceOnNori = false;
  bool isDown = true;
  engine::Vector3 m_StartPosition;
  engine::Vector3 startRotation;
  engine::Bounds m_PaintingRiceBounds;
  int m_StartSortingOrder = 0;
  bool isRotation = false;
  float m_NowTime = 0;
  float m_FinishTime = 7;
  bool isFX = false;

  void start() override;
  void update() override;
  void Activate(bool isSecond);
  engine::tw::Tween StartMove() { return MoveToTarget(); }
  engine::tw::Tween EndMove() { return MoveBackItem(); }
  void OnEndHardMode();
  // The path follower's end of a path: the paddle goes back and the fish step follows.
  void OnEnd();

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;

 private:
  void Stir();
  void Spread();
  void StirringDone();
  void PlayHint(std::vector<engine::Vector3> path, float time);
  using Step = void (RolesController::*)();
  // Back to `m_StartPosition` and the start rotation.
  engine::tw::Tween GoBack();
  // The same, then the start order and, when given, the sequencer's step.
  void GoBackAndThen(Step then);
  bool TipInPainter() const;
};
