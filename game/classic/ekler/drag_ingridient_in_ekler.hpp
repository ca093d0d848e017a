#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"

// The eclair decoration's opening line and its hand-over: the scene's
// finishing control calls `nextscene`, which carries the dish to the eating
// scene.
class DragIngridientInEkler : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<DragIngridientInEkler> instance;
  };
  static engine::Ref<DragIngridientInEkler> instance();

  // The dish: the eclairs with their glazes and decorations.
  static constexpr const char* kDish = "Блюдо";

  void start() override;

  // The line that follows the glazing's opening line.
  void SayOpening();
  void nextscene();
};
