#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/scenes/load_scene_mode.hpp"
#include "engine/math/color.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/events/safe_event.hpp"
#include "service/core/scenes/loadable.hpp"
#include "service/core/scenes/scene_offer.hpp"
#include "service/core/settings/settings_types.hpp"

namespace engine {
class Engine;
}

namespace KWO {

class TransitionHandler;
using TransitionPtr = std::shared_ptr<TransitionHandler>;

// The scene loader's state, one per engine: it lives for the whole run.
struct SceneLoaderState {
  explicit SceneLoaderState(engine::Engine&) {}
  std::list<LoadablePtr> loaddable_list;
  std::optional<std::vector<SceneOfferPtr>> offers_list;
  SafeEvent<void()> screenObscured;
  std::vector<Callback<void(float)>> OnLoadProgressChange;
  std::optional<std::string> suspended_scene;
  std::string previous_scene = "None";
  TransitionPtr transition_handler;
};

// The static scene loader: every change of scene goes through it. It runs at
// most one transition at a time, keeps the loadables the next transition
// waits for and the registered scene offers. Main thread only.
class SceneLoaderBase {
 public:
  static constexpr const char* zero_scene = "InitScene";
  static constexpr const char* none_scene = "None";
  static constexpr const char* transition_simulation = "Simulation-Scene";

  class LoadResources;

  // Switching; each returns the transition running after the call.
  static TransitionPtr SwitchToScene(const std::string& target_scene, float fade_duration = -1);
  // The load mode is accepted for callers that name it; scenes switch singly.
  static TransitionPtr SwitchToScene(const std::string& target_scene, float fade_duration,
                                     engine::LoadSceneMode scene_load_mode);
  static TransitionPtr SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                     float fade_duration,
                                     engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
  static TransitionPtr SwitchViaEmpty(const std::string& target_scene);
  static TransitionPtr SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration = -1);
  static TransitionPtr SimulateTransition(const std::string& name, Action on_screen_obscured,
                                          float override_duration = -1);
  static TransitionPtr SwithToFirstScene();
  static TransitionPtr ApplyTransition(TransitionPtr transition);

  // State queries.
  static bool IsLoadingLevel();
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  static std::string GetTargetSceneName();
  static std::optional<std::string> GetSuspendedSceneName();
  static std::string GetPreviousSceneName();
  static TransitionPtr GetTransitionHandler();
  static bool IsSceneActive(std::string_view scene_name);
  static std::string first_scene();
  static float transition_duration();
  static void SetTargetScene(const std::string& scene);

  // Events.
  static void SubscribeScreenObscured(Action handler);
  static void UnsubscribeScreenObscured(const Action& handler);
  static void SubscribeLoadProgress(Callback<void(float)> handler);
  // Removes the last occurrence of the handler.
  static void UnsubscribeLoadProgress(const Callback<void(float)>& handler);
  static void ScreenObscured();
  static void ChangeLoadProgress(float percent);
  static void CompleteTransition();

  // Loadables.
  static void AddLoadable(const LoadablePtr& loadable);
  static void RemoveLoadable(const LoadablePtr& loadable);
  static void RemoveLoadable(const std::string& identifier);
  static bool IsResourcesAreWaiting();
  static engine::RoutinePtr LoadResourcesAction();
  static std::list<LoadablePtr>& Loadables();
  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    for (const LoadablePtr& loadable : Loadables()) {
      if (auto found = std::dynamic_pointer_cast<T>(loadable)) return found;
    }
    return nullptr;
  }

  // Scene offers.
  static void AddOffer(const SceneOfferPtr& offer);
  static void RemoveOffer(const SceneOfferPtr& offer);
  static bool ContainsOffer(const ISceneOffer* offer);
  // The target by value: a redirecting offer changes the running transition's
  // target, and the requested one is what the hand-back returns to.
  static OfferReply CheckAllOffers(const std::string& current_scene, std::string target_scene);
  static const std::vector<SceneOfferPtr>& Offers();
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    for (const SceneOfferPtr& offer : Offers()) {
      if (auto found = std::dynamic_pointer_cast<T>(offer)) return found;
    }
    return nullptr;
  }
  template <class T>
  static void RemoveOffers() {
    RemoveOffersWhere([](const ISceneOffer& offer) { return dynamic_cast<const T*>(&offer) != nullptr; });
  }

  // The boot: in "InitScene", the switch to the first scene at the end of
  // the first frame; elsewhere, in the Editor profile, an event system.
  static void StaticAwake();

 private:
  static void InitializeSceneOffers();
  static void RemoveOffersWhere(const std::function<bool(const ISceneOffer&)>& match);
  static void TrySetPreviousSceneName(const std::string& scene);
};

// "<type>:<offer scene>" for the offer logs.
std::string OfferLogName(const ISceneOffer& offer);

// The engine's UI event system, made in the active scene when missing.
void EnsureEventSystem();

}  // namespace KWO
