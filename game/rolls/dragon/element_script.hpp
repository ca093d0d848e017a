#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
class Engine;
}

namespace Dragon {

// A piece of the dragon roll in the top panel: pressed, it grows and follows
// the finger; dropped on its own place it stays there, anywhere else it goes
// back to its resting place in the panel.
class ElementScript : public engine::Script, public engine::PointerHandler {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Event<> OnStopTutorial;
  };

  static constexpr float kGrowTime = 0.2F;
  static constexpr float kShiftWidth = 6.5F;
  static constexpr float kShiftShorter = 0.2F;
  static constexpr int kHeldOrder = 101;
  static constexpr engine::Vector3 kHeldOffset{-0.5F, 0.5F, 0};

  // Raised when any piece is pressed.
  static engine::Event<>& OnStopTutorial();

  int ID = 0;
  float multiplier = 1;
  float time = 0.5F;
  bool isActive = false;
  bool isDown = false;
  engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
  engine::Vector3 startLocalPosition;
  engine::Vector3 m_StartLocalScale;
  engine::Vector3 position;
  int m_StartSortingOrder = 0;

  void awake() override;

  // Closes the gap a placed piece left: one place to the left, in `time`
  // less 0.2 s (at once when that is no time).
  void Change();
  bool IsReturning() const { return isReturning; }

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;

 private:
  bool isReturning = false;

  void KillTweens();
  void Returned();
};

}  // namespace Dragon
