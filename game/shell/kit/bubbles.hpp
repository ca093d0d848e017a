#pragma once

#include <deque>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "service/core/events/safe_event.hpp"

namespace KWO {

// Releases its child bubbles one by one, a random 0.63 to 2.5 s apart, while
// `isActive`; a bubble that resets goes back into the queue.
class BubbleController : public engine::Script {
 public:
  static constexpr float kMinGap = 0.63F;
  static constexpr float kMaxGap = 2.5F;

  bool isActive = false;
  std::deque<engine::Ref<engine::SceneObject>> bubbleStack;
  float resetTime = 0;

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;
  void AddBubble(engine::Ref<engine::SceneObject> bubble);
};

// A rising bubble: back to its start when it reaches its parent's trigger,
// popped (hidden, particles, "buublePop", reset 0.5 s later) when touched,
// unless the game is paused through the pause service.
class BubbleFly : public engine::Script, public engine::ContactReceiver2D, public engine::PointerHandler {
 public:
  static constexpr float kResetDelay = 0.5F;

  struct State {
    explicit State(engine::Engine&) {}
    SafeEvent<void(engine::Ref<engine::SceneObject>)> OnBubbleReset;
  };
  static SafeEvent<void(engine::Ref<engine::SceneObject>)>& OnBubbleReset();

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::Body2D> rb2d;
  engine::Vector3 origin;

  void start() override;
  void on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) override;
  void on_pointer_down() override;
  void ResetBubble();
};

}  // namespace KWO
