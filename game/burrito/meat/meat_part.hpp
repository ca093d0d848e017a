#pragma once

#include "engine/core/ref.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "game/burrito/meat/cut_meat_piece.hpp"
#include "game/burrito/scene/tutorial_events.hpp"

namespace Cooking {

// A cut piece of the washing set-up: one tap (not while paused) moves it to
// a free place of the set-up.
class MeatPart : public CutMeatPiece, public TutorialEvents<MeatPart> {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    int CountAllMeatPart = 0;
  };
  static int& CountAllMeatPart();

  engine::Ref<engine::BoxCollider2D> m_Collider;
  float time = 0.6F;

  void start() override;
  void on_pointer_down() override;
};

}  // namespace Cooking
