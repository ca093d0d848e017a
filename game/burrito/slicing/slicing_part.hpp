#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/burrito/slicing/slicing_vegetables_controller.hpp"

namespace Cooking {

// One flying piece of the slicing scene: on every cut it hops in an arc from
// its rest place onto the plate, spinning, and goes back hidden.
class SlicingPart : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    int Counter = 0;
  };
  // The pieces of the scene loaded last.
  static int& Counter();

  bool isActive = false;
  engine::Vector3 m_StartPosition;
  engine::Ref<engine::SpriteRenderer> m_Renderer;
  float speed = 30;
  float time = 1;

  void awake() override;
  void start() override;
  void update() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void ResetPart();
  void Fly(engine::Vector2 target, const Sprites& sprites);
};

}  // namespace Cooking
