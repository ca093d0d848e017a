/*
 * Walks an ordered list of hint spots, activating them through a delayed coroutine. NextObject,
 * called directly or by a touch on the current spot, deactivates that spot, cancels pending
 * activations, advances the index and schedules the next one. Touches are handled between
 * on_enable and on_disable, and awake registers the instance that inst returns.
 */
#include "game/shell/tutorials/list_finger_objects.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/routine.hpp"
#include "gestures/gesture_recognizer.hpp"

namespace KWO {

engine::Ref<ListFingerObjects> ListFingerObjects::inst() {
  return engine::Engine::current().module_state<State>().inst;
}

void ListFingerObjects::awake() {
  engine::Engine::current().module_state<State>().inst = ref_as<ListFingerObjects>();
}

// Adding and removing each build their own delegate, so removal depends on the two comparing
// equal. Keep the token and the owner argument the same for both.
engine::Delegate<void(const engine::gestures::TouchStart&)> ListFingerObjects::TouchHandler() {
  return engine::Delegate<void(const engine::gestures::TouchStart&)>::bind(
      life_token(), [this](const engine::gestures::TouchStart& touch) { OnTouchStarted(touch); }, this);
}

void ListFingerObjects::on_enable() {
  engine::gestures::recognizer().touch_started.add(TouchHandler());
}

void ListFingerObjects::on_disable() {
  engine::gestures::recognizer().touch_started.remove(TouchHandler());
}

void ListFingerObjects::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  // Recorded before the checks, so a touch elsewhere, or on nothing, also updates it.
  _lastClickedGO = touch.picked;
  if (!isAutoNext || !InRange(_currIndex)) return;
  const auto& spot = _listObjects[static_cast<std::size_t>(_currIndex)];
  if (!spot || !touch.picked || touch.picked.get() != &spot->object()) return;
  auto* animator = spot->object().get_component<engine::Animator>();
  // Kept so that Activation can wait out the touched spot's animation. A spot without an animator
  // clears it, so an earlier one cannot lengthen the wait.
  _animator = animator ? animator->ref_as<engine::Animator>() : engine::Ref<engine::Animator>();
  NextObject(_secondsToActivateHelpFinger);
}

float ListFingerObjects::SecondsOf(float secToActivate) const {
  // Only exactly -1 selects the configured delay; the default of 0 is used as given.
  return secToActivate == kConfiguredSeconds ? _secondsToActivateHelpFinger : secToActivate;
}

void ListFingerObjects::StartObject(float secToActivate, bool isResetParams) {
  Call(0, SecondsOf(secToActivate), isResetParams);
}

void ListFingerObjects::NextObject(float secToActivate) {
  if (!InRange(_currIndex)) return;
  // TurnOff works on _currIndex, so it has to run before the increment. After the last spot the
  // index equals the list size, and further calls return at once.
  TurnOff();
  ++_currIndex;
  if (!InRange(_currIndex)) return;
  if (const auto& spot = _listObjects[static_cast<std::size_t>(_currIndex)]) spot->ResetParams();
  Call(_currIndex, SecondsOf(secToActivate));
}

void ListFingerObjects::Call(int index, float seconds, bool isResetParams) {
  start_routine(engine::routine(Activation(index, seconds, isResetParams)));
}

void ListFingerObjects::TurnOff() {
  stop_all_routines();
  if (!InRange(_currIndex)) return;
  if (const auto& spot = _listObjects[static_cast<std::size_t>(_currIndex)]) spot->Activate(false);
}

engine::Coroutine ListFingerObjects::Activation(int index, float seconds, bool isResetParams) {
  const engine::Yield first = engine::wait_seconds(kFirstWait);
  co_yield first;
  const float animation = _animator ? _animator->current_state_info(0).length : 0.0F;
  // The first wait has already used one second of a positive delay. With seconds = 3 and an
  // animation of 0.5, the total is 1 + 0.5 + 2 = 3.5 seconds.
  const engine::Yield rest = engine::wait_seconds(animation + (seconds > 0 ? seconds - 1 : seconds));
  co_yield rest;
  // Checked only now, because the list can change during the waits.
  if (!InRange(index)) co_return;
  const auto& spot = _listObjects[static_cast<std::size_t>(index)];
  if (!spot) co_return;
  if (isResetParams) spot->ResetParams();
  spot->Activate(true);
}

}  // namespace KWO
