#pragma once

#include "engine/core/ref.hpp"
#include "game/classic/lines/finger_line.hpp"
#include "game/classic/lines/topping_colours.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

// The topping line on the rolled pancake, in the colour of the bottle chosen.
class Drawline : public FingerLine {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    Colour32 colorsirop;
  };
  static Colour32& colorsirop();

  static constexpr float kReach = 0.6F;

  engine::Ref<engine::SceneObject> blin2;

  void awake() override;
  void update() override;
};

// The white cream line on the top of the cake, once the top was touched.
class drawtort : public FingerLine {
 public:
  static constexpr float kReach = 0.7F;

  engine::Ref<engine::SceneObject> tort;
  bool razreshitnalivat = false;

  void awake() override;
  void update() override;
};
