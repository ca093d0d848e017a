#pragma once

#include <optional>

#include "engine/core/delegate.hpp"
#include "engine/core/event.hpp"
#include "engine/scenes/load_scene_mode.hpp"
#include "game/shell/scenes/scenes.hpp"
#include "service/core/ads/ad_position.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace KWO {

using OnSceneLoadedDelegate = engine::Delegate<void(Scenes from, Scenes to)>;

// The handlers of the game's scene-changed event: a plain multicast (a
// handler added twice runs twice; removal takes the last equal entry). The
// facade listens to the engine's active-scene change only while a handler is
// subscribed, so nothing is raised while none is.
class SceneLoadedEvent {
 public:
  SceneLoadedEvent& operator+=(OnSceneLoadedDelegate handler);
  SceneLoadedEvent& operator-=(const OnSceneLoadedDelegate& handler);
};

// The game's static scene facade: switches by Scenes value (the value's name
// is the scene's name), runs simulated transitions with an optional
// interstitial, forwards banner overrides and reports each change of the
// active scene as a pair of values. It adds no checks of its own: every
// value, None included, goes to the loader by its name.
class SceneLoader : public SceneLoaderBase {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Event<Scenes, Scenes> OnSceneLoaded;
    bool listening = false;
  };

  SceneLoader() = delete;

  using SceneLoaderBase::SwitchToScene;
  // Each returns the transition running after the call: the new one, the one
  // already running when refused, or none for an invalid target. A negative
  // duration is the settings' one.
  static TransitionPtr SwitchToScene(Scenes target_scene, float fade_duration = -1);
  static TransitionPtr SwitchToScene(Scenes target_scene, float fade_duration, engine::LoadSceneMode scene_load_mode);
  static TransitionPtr SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration = -1,
                                     engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);

  // The active scene as a value; None when its name is no value.
  static Scenes GetCurrentScene();

  // A transition without a change of scene; with `show_ads` its ad step asks
  // for an interstitial.
  static TransitionPtr SimulateTransition(Action on_screen_obscured, bool show_ads = true,
                                          float override_duration = -1);

  // Always sets the banner position first; shows or hides the banner only
  // when `visible` has a value.
  static void OverrideBannerSettings(std::optional<bool> visible = std::nullopt, AdPosition pos = AdPosition::Undefined);

  static SceneLoadedEvent OnSceneLoaded() { return {}; }
  // Whether the facade listens to the engine's active-scene change.
  static bool IsListeningToEngine();

 private:
  friend class SceneLoadedEvent;
  static State& StateOf();
  static void ActiveSceneChanged(engine::Scene previous, engine::Scene next);
  static void Listen(bool listen);
};

}  // namespace KWO
