#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "game/rolls/data/base_move_item.hpp"

class RollPartScript;

// The serving plate: once it has slid in, the pieces can be tapped, and it
// hands out each of its places once, in random order.
class PlateScript : public BaseMoveItem {
 public:
  std::vector<engine::Ref<engine::Transform>> m_MovePositions;
  std::vector<engine::Ref<RollPartScript>> m_RollParts;
  std::vector<int> indexes;

  engine::tw::Tween StartMove() { return MoveToTarget(); }
  void Activate();
  // A free place's world position, taken; with none left, a warning and the
  // plate's own position.
  engine::Vector3 GetPosition();
};
