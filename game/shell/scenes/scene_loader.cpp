/*
 * Puts the Scenes enum in front of the name-based loader: targets become names on the way in, and
 * engine scene names are parsed back into enum values on the way out. Its scene-changed event is
 * subscribed to the engine only while it has listeners of its own. The listener list and the
 * listening flag live in per-engine module state.
 */
#include "game/shell/scenes/scene_loader.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "service/content/ads/ads_manager.hpp"

namespace KWO {

SceneLoader::State& SceneLoader::StateOf() { return engine::Engine::current().module_state<State>(); }

SceneLoadedEvent& SceneLoadedEvent::operator+=(OnSceneLoadedDelegate handler) {
  // Tested before the handler is added, so the first one switches the engine subscription on.
  if (!SceneLoader::StateOf().OnSceneLoaded.has_listeners()) SceneLoader::Listen(true);
  SceneLoader::StateOf().OnSceneLoaded += std::move(handler);
  return *this;
}

SceneLoadedEvent& SceneLoadedEvent::operator-=(const OnSceneLoadedDelegate& handler) {
  auto& state = SceneLoader::StateOf();
  state.OnSceneLoaded -= handler;
  // Tested after the removal, so the last handler to leave switches it off. Removing an unknown
  // handler from an empty list is harmless, as Listen returns when the flag already matches.
  if (!state.OnSceneLoaded.has_listeners()) SceneLoader::Listen(false);
  return *this;
}

void SceneLoader::Listen(bool listen) {
  auto& state = StateOf();
  // Without this check a repeated call would add the engine listener again, and each scene change
  // would be reported twice.
  if (state.listening == listen) return;
  state.listening = listen;
  // One fixed identity, so the listener added is the one removed.
  using Listener = engine::Delegate<void(engine::Scene, engine::Scene)>;
  const auto listener = Listener::bind(PermanentOwner(), &SceneLoader::ActiveSceneChanged,
                                       reinterpret_cast<const void*>(&SceneLoader::ActiveSceneChanged));
  auto& notification = engine::Engine::current().active_scene_changed();
  if (listen) {
    notification += listener;
  } else {
    notification -= listener;
  }
}

bool SceneLoader::IsListeningToEngine() { return StateOf().listening; }

void SceneLoader::ActiveSceneChanged(engine::Scene previous, engine::Scene next) {
  // Listeners get the old scene first, then the new one, both as enum values.
  StateOf().OnSceneLoaded.raise(ParseScene(previous.name()), ParseScene(next.name()));
}

TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration) {
  return SceneLoaderBase::SwitchToScene(SceneName(target_scene), fade_duration);
}

TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                         engine::LoadSceneMode scene_load_mode) {
  return SceneLoaderBase::SwitchToScene(SceneName(target_scene), fade_duration, scene_load_mode);
}

TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration,
                                         engine::LoadSceneMode scene_load_mode) {
  return SceneLoaderBase::SwitchToScene(SceneName(target_scene), transition_type, fade_duration, scene_load_mode);
}

Scenes SceneLoader::GetCurrentScene() { return ParseScene(GetCurrentSceneName()); }

TransitionPtr SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads, float override_duration) {
  // Without ads the step is an empty Action, which the base loader still receives in the same
  // place.
  Action ad_step = show_ads ? Function(&AdsManager::ShowInterstitial) : Action();
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), std::move(ad_step), override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, AdPosition pos) {
  // The position is set in every case, and before a banner is shown; an empty `visible` changes
  // only the position and leaves the banner shown or hidden as it was.
  AdsManager::SetBannerPosition(pos);
  if (!visible) return;
  if (*visible) {
    AdsManager::ShowSmallBanner();
  } else {
    AdsManager::HideSmallBanner();
  }
}

}  // namespace KWO
