/*
 * Runs a loop in which bubbles leave a queue and come back to it. The controller activates the
 * front bubble when its timer runs out; the bubble later resets itself, on touching its parent or
 * after a pop, and raises a shared event. That event hands the bubble to AddBubble, which
 * deactivates it and queues it at the back.
 */
#include "game/shell/kit/bubbles.hpp"

#include "engine/core/transform.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

namespace KWO {

void BubbleController::awake() {
  isActive = false;
  for (engine::Transform* child : transform().children()) bubbleStack.push_back(child->object().ref());
}

void BubbleController::on_enable() { BubbleFly::OnBubbleReset() += Bind(this, &BubbleController::AddBubble); }

void BubbleController::on_disable() { BubbleFly::OnBubbleReset() -= Bind(this, &BubbleController::AddBubble); }

void BubbleController::AddBubble(engine::Ref<engine::SceneObject> bubble) {
  if (!bubble) return;
  bubble->set_active(false);
  bubbleStack.push_back(bubble);
}

void BubbleController::update() {
  if (!isActive) return;
  // With an empty queue the timer runs to just below zero and stops, so a returning bubble is
  // released on the next active update.
  if (!bubbleStack.empty() && resetTime <= 0) {
    const engine::Ref<engine::SceneObject> next = bubbleStack.front();
    bubbleStack.pop_front();
    if (next) next->set_active(true);
    resetTime = object().engine().random().range(kMinGap, kMaxGap);
  } else if (resetTime >= 0) {
    resetTime -= object().engine().time().delta_time();
  }
}

SafeEvent<void(engine::Ref<engine::SceneObject>)>& BubbleFly::OnBubbleReset() {
  return engine::Engine::current().module_state<State>().OnBubbleReset;
}

void BubbleFly::start() {
  ps = RefTo(object().get_component_in_children<engine::ParticleSystem>(true));
  sr = RefTo(object().get_component<engine::SpriteRenderer>());
  rb2d = RefTo(object().get_component<engine::Body2D>());
  origin = transform().position();
}

void BubbleFly::on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) {
  const engine::Transform* parent = transform().parent();
  if (other && parent != nullptr && &other->object() == &parent->object()) ResetBubble();
}

void BubbleFly::on_pointer_down() {
  if (PauseManager::pauseState()) return;
  if (sr) sr->set_enabled(false);
  if (ps) ps->play();
  AudioController::PlaySound("buublePop");
  // The bubble stays active but hidden during the delay; `self` is checked because it may be gone
  // by then.
  engine::tw::delayed_call(kResetDelay, [self = ref_as<BubbleFly>()] {
    if (self) self->ResetBubble();
  }).link(object().ref());
}

// Sprite, position and velocity are restored before the event, because its listener deactivates
// the bubble and queues it for release.
void BubbleFly::ResetBubble() {
  if (sr) sr->set_enabled(true);
  transform().set_position(origin);
  if (rb2d) rb2d->set_velocity({0, 0});
  OnBubbleReset().Invoke(object().ref());
}

}  // namespace KWO
