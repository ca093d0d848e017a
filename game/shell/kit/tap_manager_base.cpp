/*
 * Relays taps from the gesture recognizer to an event held in the engine's module state, so the
 * managers of one engine share a single listener list. The recognizer reaches OnTap only between
 * on_enable and on_disable.
 */
#include "game/shell/kit/tap_manager_base.hpp"

#include "engine/core/delegate.hpp"
#include "gestures/gesture_recognizer.hpp"

namespace TouchSystem {

namespace {

using TapHandler = engine::Delegate<void(const engine::gestures::Tap&)>;

}  // namespace

KWO::SafeEvent<void(engine::Ref<engine::SceneObject>)>& TapManagerBase::OnObjectSimpleTap() {
  return engine::Engine::current().module_state<State>().OnObjectSimpleTap;
}

void TapManagerBase::on_enable() {
  engine::gestures::recognizer().tapped.add(TapHandler::member(this, &TapManagerBase::OnTap, life_token()));
}

void TapManagerBase::on_disable() {
  // Built from the same object, method and token as in on_enable, so that it matches the delegate
  // added there.
  engine::gestures::recognizer().tapped.remove(TapHandler::member(this, &TapManagerBase::OnTap, life_token()));
}

void TapManagerBase::OnTap(const engine::gestures::Tap& tap) {
  if (tap.picked) OnObjectSimpleTap().Invoke(tap.picked);
}

}  // namespace TouchSystem
