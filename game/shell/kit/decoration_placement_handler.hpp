#pragma once

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"

namespace KWO {

// A pair of authored points of the dish; the middle is stored when it is
// first used.
struct DecorPoints {
  engine::Ref<engine::Transform> StartPoint;
  engine::Ref<engine::Transform> EndPoint;
  engine::Vector3 MiddlePoint;
};

// Computes where the next decoration item lands and flies it there. Line
// mode uses the pairs pass after pass (middles, ends, starts, start-middle,
// end-middle); ring mode the starts as centres, then rings around them.
class DecorationPlacementHandler : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<DecorationPlacementHandler> instance;
  };

  bool isLineSpawn = false;
  float RoundStep = 0.1F;
  int RoundPieces = 0;
  std::vector<DecorPoints> ListObjects;
  float MoveTime = 0;

  int _currentIndex = 0;
  int _currentItemNumber = 1;
  int _countDecorItems = 0;
  float _angle = 0;

  static engine::Ref<DecorationPlacementHandler> instance();

  void awake() override;
  void start() override;

  // Nothing happens when no spot is left.
  void PlaceDecor(engine::Transform& item);
  engine::Vector3 SetLineSpotPosition(engine::Vector3 spotPosition);
  engine::Vector3 SetRoundSpotPosition(engine::Vector3 spotPosition);
  void NextIndex();
  engine::Vector3 CreateRoundPoints() const;
  void IncreaseAngle();
  static engine::Vector3 MiddlePoint(engine::Vector3 first, engine::Vector3 second);

 private:
  DecorPoints& CurrentPair() { return ListObjects.at(static_cast<std::size_t>(_currentIndex)); }
};

}  // namespace KWO
