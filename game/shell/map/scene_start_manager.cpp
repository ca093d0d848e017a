/*
 * Draws attention to the dish buttons and picks one if time runs out. The map controller's OnStart
 * leads to StartPulsing, which runs two routines side by side: PulseAll walks the shuffled list
 * and records lastButton, and AutoClick waits, then reads it.
 */
#include "game/shell/map/scene_start_manager.hpp"

#include "engine/core/scene_object.hpp"
#include "service/core/utils/utils.hpp"
#include "tween/tw.hpp"

namespace KWO {

void SceneStartManager::start() { Utils::ShuffleThis(scenesList); }

void SceneStartManager::on_enable() {
  // A held subscription means the listener is already in place; adding another would start both
  // routines twice.
  if (!mapController || subscription_) return;
  subscription_ = mapController->OnStart.add_listener([this] { StartPulsing(); });
}

void SceneStartManager::on_disable() {
  if (!subscription_) return;
  if (mapController) mapController->OnStart.remove_listener(*subscription_);
  subscription_.reset();
}

void SceneStartManager::StartPulsing() {
  pulsingButtons = start_routine(engine::routine(PulseAll()));
  StartTimer();
}

void SceneStartManager::StopTimer() {
  if (timer.is_running()) stop_routine(timer);
}

void SceneStartManager::StartTimer() { timer = start_routine(engine::routine(AutoClick())); }

void SceneStartManager::Pulsing(engine::SceneObject& go) const {
  engine::tw::scale(go.transform().ref_as<engine::Transform>(), engine::Vector3(scale, scale, scale), kPulseTime)
      .ease(engine::tw::Ease::OutBounce)
      .loops(kPulseLegs, engine::tw::LoopType::Yoyo);
}

engine::Coroutine SceneStartManager::PulseAll() {
  // One pass only: with the default 1 s step, six buttons pulse at 0 to 5 s, and the sixth stays
  // lastButton until the timer ends at 15 s.
  for (const auto& button : scenesList) {
    if (!button) continue;
    Pulsing(button->object());
    lastButton = button;
    co_yield engine::wait_seconds(timeBetweenPulsing);
  }
}

engine::Coroutine SceneStartManager::AutoClick() {
  co_yield engine::wait_seconds(timerAutoClick);
  stop_routine(pulsingButtons);
  if (lastButton) lastButton->StartDish();
}

}  // namespace KWO
