#pragma once

#include "engine/core/event.hpp"
#include "game/classic/jam/sorting/sort_item.hpp"

namespace engine {
class Engine;
}

namespace JamRecipe::Sorting {

// A fruit of the sorting scene: a tap hops it over the jar, into which it
// then falls.
class Fruit : public DishItem {
 public:
  static constexpr engine::Vector2 kHopTarget{-2, 1};
  static constexpr float kHopTime = 0.3F;
  static constexpr float kHopOvershoot = 2;
  static constexpr float kJarRadius = 0.2F;

  struct State {
    explicit State(engine::Engine&) {}
    engine::Event<Fruit&> MoveToJar;
    engine::Event<Fruit&> MissFruit;
  };
  static State& Statics();

  void on_destroy() override;

  void DropFromBasket(engine::Vector2 force);
  void OnTap() override;
  // For bindings made in the scene.
  void AddForce();
  bool SetKinematic() const;
  void SetKinematic(bool kinematic);
};

}  // namespace JamRecipe::Sorting
