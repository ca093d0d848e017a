#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "game/burrito/scene/tutorial_events.hpp"

namespace Cooking {

class KnifeScript;
class MeatScript;
class WashbasinScript;

// The washing set-up: an opening of two lines arms the meat; its pieces take
// free places one each. Its operations are for scene bindings.
class WashingSlicingMeatController : public engine::Script, public TutorialEvents<WashingSlicingMeatController> {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<WashingSlicingMeatController> Instance;
  };
  static engine::Ref<WashingSlicingMeatController> Instance();

  engine::Ref<MeatScript> m_Meat;
  engine::Ref<WashbasinScript> m_Washbasin;
  engine::Ref<KnifeScript> m_Knife;
  std::vector<engine::Ref<engine::Transform>> m_MeatPartPosition;
  std::vector<int> m_MeatPositionIndexes;
  engine::Ref<engine::Transform> m_KnifePosition;
  int m_CountMeatPart = 0;
  bool isTutor = false;

  void start() override;
  void on_disable() override;

  void Activate();
  void StartWashing();
  void MoveKnife();
  engine::Vector3 GetKnifePosition() const { return m_KnifePosition->position(); }
  void Add() { ++m_CountMeatPart; }
  void EndWashing() {}
  engine::Vector3 GetRandomMeatTarget();
};

}  // namespace Cooking
