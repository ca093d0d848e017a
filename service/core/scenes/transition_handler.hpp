#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/coroutine.hpp"
#include "engine/core/routine.hpp"
#include "engine/math/color.hpp"
#include "engine/scenes/scene_operation.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/scenes/scene_offer.hpp"

namespace KWO {

// One object per scene switch: it darkens the screen, raises the
// screen-obscured event, lets the offers act, runs the queued loadables,
// loads the target with published progress and brightens the screen again.
// Made through std::make_shared; the scene loader starts it.
class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
 public:
  static constexpr std::uint8_t loadStateAwake = 0;
  static constexpr std::uint8_t loadStateWaitOfPrepare = 1;
  static constexpr std::uint8_t loadStatePrepare = 2;

  // A negative duration means the settings' transition duration.
  TransitionHandler(std::string target_scene, float duration);
  virtual ~TransitionHandler() = default;
  TransitionHandler(const TransitionHandler&) = delete;
  TransitionHandler& operator=(const TransitionHandler&) = delete;

  virtual const char* KindName() const = 0;

  // Builders.
  TransitionHandler& FadeOutDuration(float duration);
  TransitionHandler& FadeInDuration(float duration);
  TransitionHandler& AnimationDuration(float duration);
  TransitionHandler& VisibleLoading(bool visible);
  TransitionHandler& FadeColor(engine::Color color);
  TransitionHandler& HandleILoadable(bool handle);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  // Also passed at once to a running scene load.
  TransitionHandler& AllowSceneActivation(bool allow);
  TransitionHandler& AllowSceneActivation() { return AllowSceneActivation(true); }
  bool IsSceneActivationAllowed() const { return allow_done_transition; }

  // Steps.
  bool IsValid();
  void NextFrameInit();
  void ScreenObscured();
  OfferReply CheckAllOffers(const std::string& current_scene);
  void ContinueLoadAfterAdsOfferDone(bool ad_visible);
  void ContinueLoad();
  virtual void Complete();
  // Called when an offer completes while this transition runs. A transition
  // that did not load the offer's scene itself hands back to the suspended
  // target once it has completed.
  virtual void CompleteOffer(ISceneOffer& offer);
  bool HasPendingOfferHandBack() const { return pending_offer_hand_back_; }

  // Stops the running transition and completes it at once.
  static void Stop();

  float fade_out_duration = 0;
  float fade_in_duration = 0;
  float animation_duration = 0;
  bool visible_loading_ui = true;
  bool handle_loadables = true;
  bool allow_screen_obscured_event = true;
  engine::Color fade_color{0, 0, 0, 0};
  std::string target_scene;
  std::uint8_t loadState = loadStateAwake;
  bool allow_done_transition = true;
  engine::RoutineHandle loadAction;
  // The target's scene load of the main and the via-empty kinds.
  std::shared_ptr<engine::SceneOperation> operation;

 protected:
  virtual void PrepareTransition() = 0;
  virtual engine::RoutinePtr LoadAction() = 0;

  // Fades to dark over fade_in_duration, then runs `then`.
  void Darken(void (TransitionHandler::*then)());
  // Starts a single-mode load of the target, falling back to the first scene;
  // null after the failure of both (error and no-connection panel).
  std::shared_ptr<engine::SceneOperation> StartTargetLoad();
  // Waits for the queued loadables when some wait; one frame otherwise.
  engine::Yield WaitLoadables();
  // The unscaled wait left of animation_duration since `start`; nothing when none is left.
  bool RemainingAnimation(double start, engine::Yield& wait) const;
  static double UnscaledNow();
  // Loadables, the target's load with its fall-back, progress offset + load x scale (also
  // published when the loaded scene is about to activate), the remaining animation time,
  // the activation gate and the active target, then Complete.
  static engine::Coroutine LoadTarget(std::shared_ptr<TransitionHandler> t, double start, float offset, float scale);
  // The end of the simulated kinds: loadables, remaining time, activation
  // gate, the screen event of `screen_name` when given, Complete.
  static engine::Coroutine FinishSimulated(std::shared_ptr<TransitionHandler> t, double start,
                                           std::optional<std::string> screen_name = std::nullopt);
  bool loadStarted() const { return loadAction.was_started(); }
  void SubscribeAdEnd();
  void RunScreenChanged(const Action& screen_changed);

 private:
  bool pending_offer_hand_back_ = false;
};

class TransitionHandlerMain final : public TransitionHandler {
 public:
  using TransitionHandler::TransitionHandler;
  const char* KindName() const override { return "TransitionHandlerMain"; }

 protected:
  void PrepareTransition() override;
  engine::RoutinePtr LoadAction() override;

 private:
  void ChangeScene();
};

class TransitionViaEmpty final : public TransitionHandler {
 public:
  explicit TransitionViaEmpty(std::string target_scene) : TransitionHandler(std::move(target_scene), -1) {}
  const char* KindName() const override { return "TransitionViaEmpty"; }

  std::string current_scene;

 protected:
  void PrepareTransition() override;
  engine::RoutinePtr LoadAction() override;

 private:
  void SceneFaded();
};

// Darkens in opaque black, may show an ad, and runs screen_changed when the
// screen starts to brighten; the scene does not change.
class SimulationTransitionHandler final : public TransitionHandler {
 public:
  SimulationTransitionHandler(Action screen_changed, Action show_ads, float duration);
  const char* KindName() const override { return "SimulationTransitionHandler"; }

  Action show_ads;
  Action screen_changed;

 protected:
  void PrepareTransition() override;
  engine::RoutinePtr LoadAction() override;

 private:
  void ScreenGotObscured();
};

// A simulated transition under the pseudo scene `transition_name` that lets
// the offers act; an offer's scene loads on top of the current one.
class SimulationTransitionOffersHandler final : public TransitionHandler {
 public:
  SimulationTransitionOffersHandler(std::string name, Action screen_changed, float duration);
  const char* KindName() const override { return "SimulationTransitionOffersHandler"; }
  void CompleteOffer(ISceneOffer& offer) override;

  Action screen_changed;
  std::string transition_name;

 protected:
  void PrepareTransition() override;
  engine::RoutinePtr LoadAction() override;

 private:
  void ScreenGotObscured();
};

}  // namespace KWO
