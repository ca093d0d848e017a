#pragma once

#include <memory>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rolls/data/base_move_item.hpp"

// A holder of filling pieces (the fish's and the cucumber's twin): each tap
// sends one piece, drawn at random from those left, to the next place on
// the roll; once every place is filled the chain goes on. The pieces are
// later swapped for sprites drawn on the roll.
class PieceHolder : public BaseMoveItem, public engine::PointerHandler {
 public:
  static constexpr int kHintTaps = 3;
  static constexpr int kLiftedOrder = 10;

  std::vector<engine::Ref<engine::Transform>> m_Pieces;
  std::vector<engine::Ref<engine::Transform>> m_PositionToMove;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_OnRoll;
  bool isActive = false;
  bool isDown = false;
  std::vector<int> m_ListOfIndexes;
  std::vector<int> m_Selected;
  int m_Random = 0;
  int m_Count = 0;
  float m_MoveTime = 0.5F;
  std::vector<engine::Vector3> m_StartPosition;
  std::vector<engine::Vector3> m_StartScale;
  std::vector<engine::Quaternion> m_StartRotation;
  std::vector<std::shared_ptr<engine::Material>> m_StartMaterial;

  void start() override;
  engine::tw::Tween StartMove() { return MoveToTarget(); }
  void Activate();
  // Shows the drawn pieces, then on the next frame hides the moved ones; the holder slides back.
  void EndMove();
  // Every placed piece off.
  void Hide();
  void Init();

  void on_pointer_down() override;

 protected:
  // Each drawn piece set to `on`, `delay` scaled seconds apart.
  void TurnOffOnRoll(bool on, float delay);
  virtual std::shared_ptr<engine::Material> Splatter() const = 0;
  virtual void Filled() = 0;

 private:
  void Placed(int drawn);
  engine::Coroutine SwapPieces();
  engine::Coroutine OnRollSprites(bool on, float delay);
};

class FishScript : public PieceHolder {
 public:
  void TurnOffFish(bool on, float delay) { TurnOffOnRoll(on, delay); }

 protected:
  std::shared_ptr<engine::Material> Splatter() const override;
  void Filled() override;
};

class CucumberScript : public PieceHolder {
 public:
  std::shared_ptr<engine::Material> splatter_1;

  void TurnOffCucumber(bool on, float delay) { TurnOffOnRoll(on, delay); }

 protected:
  std::shared_ptr<engine::Material> Splatter() const override { return splatter_1; }
  void Filled() override;
};
