#pragma once

#include "game/burrito/meat/cut_meat_piece.hpp"
#include "game/burrito/scene/tutorial_events.hpp"

namespace Cooking {

// A raw piece of the frying scene: one tap (also while paused) slides it
// into a free place of the pan.
class RawMeatScript : public CutMeatPiece, public TutorialEvents<RawMeatScript> {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    int CountAllMeat = 0;
  };
  // The raw pieces of the scene loaded last.
  static int& CountAllMeat();

  float time = 0.5F;

  void start() override;
  void on_pointer_down() override;
};

}  // namespace Cooking
