/*
 * Keeps one pause state per engine and applies it to the time scale, the audio listener and the
 * subscribers. Explicit requests and the application's own pause events meet in ApplyPauseState,
 * but an explicit request also decides whether later application events are heeded.
 */
#include "service/core/pause/pause_manager.hpp"

#include <memory>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/container/application_event_agent.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/awake_static.hpp"
#include "service/core/timing/coroutine_handler.hpp"

namespace KWO {

namespace {

PauseManager::State& StateOf() { return engine::Engine::current().module_state<PauseManager::State>(); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

bool PauseManager::UpdateTimeScale::move_next() {
  // The first step only waits. Later steps write zero again until the pause ends, so a time scale
  // set by other code during the pause does not last.
  if (started_) {
    if (!pauseState()) return false;
    engine::Engine::current().time().set_time_scale(0);
  }
  started_ = true;
  return true;
}

Subscription<void(bool)> PauseManager::OnPause() { return {StateOf().pauseEvent, nullptr}; }

bool PauseManager::pauseState() { return StateOf().pauseState; }

bool PauseManager::allowAppPause() { return StateOf().allowAppPause; }

void PauseManager::SetPause(bool pause) {
  State& state = StateOf();
  // The flag is kept as the opposite of the last request: equal values mean it is out of date.
  if (pause == state.allowAppPause) {
    state.allowAppPause = !pause;
    KWODebugExtensions::Log(KWODebug::SceneLoader, std::string("App pause ") + (pause ? "locked" : "unlocked"));
  }
  ApplyPauseState(pause);
}

void PauseManager::OnApplicationPause(bool pause) {
  if (!StateOf().allowAppPause || AdsInterop::isFullscreenAdVisible()) return;
  KWODebugExtensions::Log(KWODebug::SceneLoader, std::string("Application pause: ") + TrueFalse(pause));
  ApplyPauseState(pause);
}

void PauseManager::StaticAwake() {
  AwakeStatic::Done<PauseManager>();
  ApplicationEventAgent::OnPause() += Function(&PauseManager::OnApplicationPause);
}

void PauseManager::ApplyPauseState(bool paused) {
  State& state = StateOf();
  // A repeated request stops here, so it starts no second routine and sends no second event.
  if (paused == state.pauseState) return;
  // Stored before the event goes out, so subscribers that read pauseState() see the new value.
  state.pauseState = paused;
  engine::Engine& engine = engine::Engine::current();
  engine.time().set_time_scale(paused ? 0.F : 1.F);
  engine.audio().set_listener_paused(paused);
  if (paused) CoroutineHandler::Start(std::make_shared<UpdateTimeScale>());
  state.pauseEvent.Invoke(paused);
}

}  // namespace KWO
