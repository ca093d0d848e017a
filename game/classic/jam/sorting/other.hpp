#pragma once

#include "engine/core/event.hpp"
#include "game/classic/jam/sorting/sort_item.hpp"

namespace engine {
class Engine;
}

namespace JamRecipe::Sorting {

// A thing that does not belong in jam: a tap only makes the mascot say so;
// it leaves the dish into the bin.
class Other : public DishItem {
 public:

  struct State {
    explicit State(engine::Engine&) {}
    engine::Event<Other&> OtherDestroy;
  };
  static State& Statics();

  void on_destroy() override;

  void DropFromBasket(engine::Vector2 force);
  void OnTap() override;
};

}  // namespace JamRecipe::Sorting
