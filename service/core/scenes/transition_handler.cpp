/*
 * Carries a scene switch from request to finish as a chain of deferred steps, shared by the
 * handler kinds and varied through two virtual hooks. A valid request waits for the next frame,
 * then the kind's preparation darkens the screen and a callback consults the offers or shows an
 * ad. The chain then meets in one guarded step that starts the kind's load coroutine, whose last
 * common step is Complete. The queued callbacks and coroutines hold a shared pointer to the
 * handler, so it must be owned by a shared_ptr before the first step. The load handle doubles as
 * the "already started" flag, so where it is set or cleared decides whether the chain can go on.
 */
#include "service/core/scenes/transition_handler.hpp"

#include <algorithm>
#include <exception>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/analytics/analytics_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/service_fade.hpp"
#include "service/core/scenes/warning_panel.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO {

namespace {

// The header's default fade colour has alpha 0. Both simulated kinds set this one in their
// constructors, and FadeColor can still replace it before the darkening starts.
constexpr engine::Color kOpaqueBlack{0, 0, 0, 1};

void Info(const std::string& message) { KWODebugExtensions::Log(KWODebug::SceneLoader, message); }
engine::SceneManager& Scenes() { return engine::Engine::current().scenes(); }
// Only values below zero are replaced: -1 becomes the configured duration, while 0 stays 0.
float OrDefault(float duration) { return duration < 0 ? KWOSettings::settings().transition_duration : duration; }

// The part of the published progress an operation fills: offset + its progress x scale, at most 1.
struct ProgressShare {
  float offset = 0;
  float scale = 1;
  // With offset 0.05 and scale 1, an operation at 0.5 publishes 0.55, and one at 0.97 would give
  // 1.02 and is cut to 1.
  void Publish(float progress) const { SceneLoaderBase::ChangeLoadProgress(std::min(offset + progress * scale, 1.F)); }
};

// Publishes the operation's progress each frame until it is done.
engine::Coroutine PublishUntilDone(std::shared_ptr<engine::SceneOperation> operation, ProgressShare share) {
  // The test comes before the publish, so the finished state itself is not published and an
  // operation that is already done publishes nothing. LoadTarget therefore sets the final 1
  // itself.
  while (!operation->is_done()) {
    share.Publish(operation->progress());
    co_yield engine::next_frame();
  }
}

}  // namespace

TransitionHandler::TransitionHandler(std::string target, float duration)
    : fade_out_duration(OrDefault(duration)), fade_in_duration(OrDefault(duration)), target_scene(std::move(target)) {}

// ---- Builders -------------------------------------------------------------

TransitionHandler& TransitionHandler::FadeOutDuration(float duration) {
  fade_out_duration = OrDefault(duration);
  return *this;
}
TransitionHandler& TransitionHandler::FadeInDuration(float duration) {
  fade_in_duration = OrDefault(duration);
  return *this;
}
TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
  // Stored as given, without the settings' default: zero or a negative value simply leaves no
  // animation time to wait for.
  animation_duration = duration;
  return *this;
}
TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
  visible_loading_ui = visible;
  return *this;
}
TransitionHandler& TransitionHandler::FadeColor(engine::Color color) {
  fade_color = color;
  return *this;
}
TransitionHandler& TransitionHandler::HandleILoadable(bool handle) {
  handle_loadables = handle;
  return *this;
}
TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  Info("Set Wait of allowance to complete transition");
  allow_screen_obscured_event = allow;
  return *this;
}
TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
  Info(std::string("Allow scene activation state changed to ") + (allow ? "True" : "False"));
  allow_done_transition = allow;
  // Before the load exists only the flag is kept, and LoadTarget hands it to the operation on
  // creation. The simulated kinds have no target operation and poll the flag instead.
  if (operation) operation->set_allow_scene_activation(allow);
  return *this;
}

// ---- Common steps ---------------------------------------------------------

bool TransitionHandler::IsValid() {
  // Success does more than validate: it also schedules the start, so a caller must not treat this
  // as a free check.
  if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
    KWODebugExtensions::Error(KWODebug::SceneLoader, "Switch to Null scene is impossible!");
    return false;
  }
  if (loadStarted()) {
    KWODebugExtensions::Error(KWODebug::SceneLoader, "The current transition is considered completed and cannot be reused.");
    return false;
  }
  loadState = loadStateWaitOfPrepare;
  // The captured shared pointer keeps the handler alive until the deferred call. Waiting a frame
  // also leaves the caller time to finish its builder calls.
  NextFrameCall::Add([self = shared_from_this()] { self->NextFrameInit(); });
  return true;
}

void TransitionHandler::NextFrameInit() {
  // Two IsValid calls in one frame queue two of these calls. The first moves the state on to
  // loadStatePrepare, so the second is ignored and the screen is darkened once.
  if (loadState != loadStateWaitOfPrepare) {
    Info("The call init the scene transition, was ignored since init already started.");
    return;
  }
  loadState = loadStatePrepare;
  PrepareTransition();
}

void TransitionHandler::ScreenObscured() {
  if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
  // Only ShowWithAds holds the load back. For any other reply the load has already been started by
  // the time the caller sees the return value.
  if (reply == OfferReply::ShowWithAds) {
    SubscribeAdEnd();
  } else {
    ContinueLoad();
  }
  return reply;
}

void TransitionHandler::SubscribeAdEnd() {
  auto self = shared_from_this();
  // The handler's address is the token under which the listener is later removed, and the captured
  // pointer keeps the handler alive while the ad is up.
  AdsInterop::OnFullscreenAdVisibilityChanged() +=
      WithToken<void(bool)>(this, [self](bool visible) { self->ContinueLoadAfterAdsOfferDone(visible); });
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool ad_visible) {
  // The event also reports the ad opening; only the change to hidden moves the transition on.
  if (ad_visible) return;
  // Removal goes by the token, so the lambda here is just an empty carrier. Without it a later ad
  // would call into this transition again.
  AdsInterop::OnFullscreenAdVisibilityChanged() -= WithToken<void(bool)>(this, [](bool) {});
  Info("Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  // The end of an ad and the completion of an offer can both lead here, so a second arrival must
  // not start a second load.
  if (loadStarted()) {
    Info("The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
         "already started.");
    return;
  }
  Info("Start coroutine of Load scene resources");
  // Keeping the handle is what makes loadStarted true and gives Stop something to stop.
  loadAction = CoroutineHandler::Start(LoadAction());
}

void TransitionHandler::Complete() {
  EnsureEventSystem();
  if (visible_loading_ui) ServiceFade::HideLoadingUI();
  // No callback is passed, so the loader is told of completion below without waiting for the
  // brightening to end.
  ServiceFade::FadeScreen(0, fade_out_duration, nullptr, fade_color);
  SceneLoaderBase::CompleteTransition();
}

void TransitionHandler::CompleteOffer(ISceneOffer&) { pending_offer_hand_back_ = true; }

void TransitionHandler::Stop() {
  // The local shared pointer keeps the handler alive through Complete, even if the loader lets go
  // of it there.
  const TransitionPtr running = SceneLoaderBase::GetTransitionHandler();
  if (!running) return;
  Info("Stop transition action");
  // The coroutine is stopped first, otherwise it could go on and reach Complete a second time.
  CoroutineHandler::Stop(running->loadAction);
  running->fade_out_duration = 0;
  running->Complete();
}

void TransitionHandler::Darken(void (TransitionHandler::*then)()) {
  auto self = shared_from_this();
  // `then` is typed as a base member but may name a derived method, so it must be called on an
  // object of the class that declares it. Each kind passes only its own methods or base ones.
  ServiceFade::FadeScreen(1, fade_in_duration, [self, then] { ((*self).*then)(); }, fade_color);
}

std::shared_ptr<engine::SceneOperation> TransitionHandler::StartTargetLoad() {
  auto& scenes = Scenes();
  const std::string first = SceneLoaderBase::first_scene();
  // The fall-back overwrites target_scene, because LoadTarget later waits for that name to become
  // the active scene. With the old name kept, the wait would look for a scene that was not loaded.
  if (!scenes.can_load(target_scene) && target_scene != first) target_scene = first;
  if (scenes.can_load(target_scene)) return scenes.load_async(target_scene, engine::LoadSceneMode::Single);
  KWODebugExtensions::Error(KWODebug::SceneLoader, "First scene " + target_scene + " are not found.");
  // The screen is still dark at this point, so the panel is requested above the fade.
  WarningPanel::ShowNoConnection(true, true);
  return nullptr;
}

engine::Yield TransitionHandler::WaitLoadables() {
  engine::RoutinePtr loadables = SceneLoaderBase::LoadResourcesAction();
  return loadables ? engine::Yield(loadables) : engine::next_frame();
}

// The load time counts towards the animation: with 2 s asked for and 0.5 s gone since `start`, the
// wait is 1.5 s. `wait` is written only when the result is true.
bool TransitionHandler::RemainingAnimation(double start, engine::Yield& wait) const {
  const double remaining = animation_duration - (UnscaledNow() - start);
  if (remaining <= 0) return false;
  wait = engine::wait_seconds_unscaled(remaining);
  return true;
}

double TransitionHandler::UnscaledNow() { return engine::Engine::current().time().unscaled_time_precise(); }

void TransitionHandler::RunScreenChanged(const Action& screen_changed) {
  Info("Simulation call Screen Changed event");
  if (!screen_changed) return;
  // A standard exception from the callback is logged and ends here, so it does not escape into the
  // coroutine that runs it.
  try {
    screen_changed();
  } catch (const std::exception& e) {
    KWODebugExtensions::Exception(KWODebug::SceneLoader, "On Screen Changed", e);
  }
}

// ---- Main -----------------------------------------------------------------

void TransitionHandlerMain::PrepareTransition() {
  Info("Prepare default transition");
  Darken(static_cast<void (TransitionHandler::*)()>(&TransitionHandlerMain::ChangeScene));
}

void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  // The reply can be dropped, since CheckAllOffers itself either continues the load or subscribes
  // to the ad's end.
  CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

engine::RoutinePtr TransitionHandlerMain::LoadAction() {
  // The handler is a parameter and not a capture: parameters are copied into the coroutine frame,
  // while captures would die with the temporary lambda before the coroutine resumes.
  return engine::routine([](std::shared_ptr<TransitionHandler> t) -> engine::Coroutine {
    if (t->visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01F);
    co_yield engine::routine(LoadTarget(t, UnscaledNow(), 0.05F, 1.F));
  }(shared_from_this()));
}

engine::Coroutine TransitionHandler::LoadTarget(std::shared_ptr<TransitionHandler> t, double start, float offset,
                                                float scale) {
  if (t->handle_loadables) co_yield t->WaitLoadables();
  Info("Load target scene: " + t->target_scene);
  // Stored in the member so that AllowSceneActivation can reach the running load.
  t->operation = t->StartTargetLoad();
  if (!t->operation) co_return;
  t->operation->set_allow_scene_activation(t->allow_done_transition);
  const ProgressShare share{offset, scale};
  // Published before the new scene's creation, enable and start callbacks,
  // so the sounds they ask for are not refused as those of a hidden scene.
  t->operation->on_ready_to_activate([share](engine::SceneOperation& loaded) { share.Publish(loaded.progress()); });
  // The load is already under way during this wait, so the animation time and the load time
  // overlap instead of adding up.
  if (engine::Yield wait; t->RemainingAnimation(start, wait)) co_yield wait;
  co_yield engine::routine(PublishUntilDone(t->operation, share));
  SceneLoaderBase::ChangeLoadProgress(1);
  // A named wait: the compiler mishandles lambda temporaries inside co_yield.
  const engine::Yield until_active =
      engine::wait_while([t] { return !t->allow_done_transition || !SceneLoaderBase::IsSceneActive(t->target_scene); });
  // Both conditions must hold together: the gate is open and the target, or the first scene that
  // replaced it, is active. Only then may the screen brighten.
  co_yield until_active;
  t->Complete();
}

// ---- Via empty ------------------------------------------------------------

void TransitionViaEmpty::PrepareTransition() {
  Info("Prepare transition via empty");
  Darken(static_cast<void (TransitionHandler::*)()>(&TransitionViaEmpty::SceneFaded));
}

void TransitionViaEmpty::SceneFaded() {
  ScreenObscured();
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01F);
  // The name is taken before the empty scene is created, as it is needed afterwards for the unload
  // and the offers.
  current_scene = SceneLoaderBase::GetCurrentSceneName();
  auto self = std::static_pointer_cast<TransitionViaEmpty>(shared_from_this());
  // This coroutine is deliberately not stored in loadAction. It ends by calling CheckAllOffers,
  // and ContinueLoad would ignore that call if the handle already counted as started.
  CoroutineHandler::Start(engine::routine([](std::shared_ptr<TransitionViaEmpty> t) -> engine::Coroutine {
    Info("Load empty scene");
    // Created before the unload begins, so a scene remains while the old one goes away.
    Scenes().create_scene(SceneLoaderBase::none_scene);
    if (auto unload = Scenes().unload_async(t->current_scene)) {
      // The unload fills the range from 0 to 0.5, and the target's load later goes on from 0.6.
      co_yield engine::routine(PublishUntilDone(unload, ProgressShare{0, 0.5F}));
    }
    // The fade is lifted while the ad is up. LoadAction puts it back to 1 before the target loads.
    if (t->CheckAllOffers(t->current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
  }(self)));
}

engine::RoutinePtr TransitionViaEmpty::LoadAction() {
  return engine::routine([](std::shared_ptr<TransitionHandler> t) -> engine::Coroutine {
    ServiceFade::SetAlpha(1);
    // The progress runs as 0.6 + 0.5 x load, so it reaches 1 when the load is at 0.8 and is capped
    // from there on.
    co_yield engine::routine(LoadTarget(t, UnscaledNow(), 0.6F, 0.5F));
  }(shared_from_this()));
}

// ---- Simulated ------------------------------------------------------------

engine::Coroutine TransitionHandler::FinishSimulated(std::shared_ptr<TransitionHandler> t, double start,
                                                     std::optional<std::string> screen_name) {
  // Unlike WaitLoadables this costs no frame when nothing is queued, and the loading UI appears
  // only if there is something to wait for.
  if (t->handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    if (t->visible_loading_ui) ServiceFade::ShowLoadingUI();
    co_yield SceneLoaderBase::LoadResourcesAction();
  }
  if (engine::Yield wait; t->RemainingAnimation(start, wait)) co_yield wait;
  while (!t->allow_done_transition) co_yield engine::next_frame();
  if (screen_name) AnalyticsManager::Log(AnalyticsEvents::LogScreen, *screen_name);
  // Both callers run screen_changed after this, so a failing callback cannot keep the screen dark.
  t->Complete();
}

SimulationTransitionHandler::SimulationTransitionHandler(Action changed, Action ads, float duration)
    : TransitionHandler(SceneLoaderBase::transition_simulation, duration),
      show_ads(std::move(ads)),
      screen_changed(std::move(changed)) {
  visible_loading_ui = false;
  fade_color = kOpaqueBlack;
}

void SimulationTransitionHandler::PrepareTransition() {
  Info("Prepare simulation transition without change scene");
  Darken(static_cast<void (TransitionHandler::*)()>(&SimulationTransitionHandler::ScreenGotObscured));
}

void SimulationTransitionHandler::ScreenGotObscured() {
  ScreenObscured();
  // With no ad to show, or with one already on screen, there is no new ad to wait for and the load
  // goes on at once.
  if (!show_ads || AdsInterop::isFullscreenAdVisible()) {
    ContinueLoad();
    return;
  }
  // Subscribed before the ad is requested, so a visibility change raised during the call itself is
  // not missed.
  SubscribeAdEnd();
  show_ads();
}

engine::RoutinePtr SimulationTransitionHandler::LoadAction() {
  auto self = std::static_pointer_cast<SimulationTransitionHandler>(shared_from_this());
  return engine::routine([](std::shared_ptr<SimulationTransitionHandler> t) -> engine::Coroutine {
    const double start = UnscaledNow();
    co_yield engine::routine(FinishSimulated(t, start));
    t->RunScreenChanged(t->screen_changed);
  }(self));
}

// ---- Simulated with offers --------------------------------------------------

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string name, Action changed, float duration)
    : TransitionHandler(name, duration), screen_changed(std::move(changed)), transition_name(std::move(name)) {
  // The base received a copy of the name before it was moved into transition_name, so target_scene
  // starts out equal to it. LoadAction takes a difference between the two as an extra scene to
  // unload.
  visible_loading_ui = false;
  fade_color = kOpaqueBlack;
}

void SimulationTransitionOffersHandler::PrepareTransition() {
  Info("Prepare simulation transition without change scene");
  Darken(static_cast<void (TransitionHandler::*)()>(&SimulationTransitionOffersHandler::ScreenGotObscured));
}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
  ScreenObscured();
  // The loader is asked directly, because the inherited CheckAllOffers would continue the load for
  // every reply but ShowWithAds, while a third outcome here loads a scene.
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(transition_name, SceneLoaderBase::transition_simulation);
  if (reply == OfferReply::Skipped) {
    ContinueLoad();
    return;
  }
  if (reply == OfferReply::ShowWithAds) {
    SubscribeAdEnd();
    return;
  }
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  Info("Load Offer scene: " + target_scene);
  auto operation = Scenes().can_load(target_scene) ? Scenes().load_async(target_scene, engine::LoadSceneMode::Additive)
                                                   : nullptr;
  // An offer scene that cannot be loaded is treated like a skipped offer, so the transition still
  // finishes.
  if (!operation) {
    ContinueLoad();
    return;
  }
  auto self = std::static_pointer_cast<SimulationTransitionOffersHandler>(shared_from_this());
  // Stored while the offer scene loads, so that Stop can end this phase too.
  loadAction = CoroutineHandler::Start(engine::routine(
      [](std::shared_ptr<SimulationTransitionOffersHandler> t,
         std::shared_ptr<engine::SceneOperation> op) -> engine::Coroutine {
        if (t->animation_duration > 0) co_yield engine::wait_seconds_unscaled(t->animation_duration);
        while (!op->is_done()) co_yield engine::next_frame();
        const engine::Scene scene = Scenes().by_name(t->target_scene);
        // Disables the first listener found in the added scene and looks no further; null roots
        // are passed over.
        for (const auto& root : scene.root_objects()) {
          if (auto* listener = root ? root->get_component_in_children<engine::AudioListener>(true) : nullptr) {
            listener->set_enabled(false);
            break;
          }
        }
        Scenes().set_active(scene);
        ServiceFade::HideLoadingUI();
        // Clearing the handle lets ContinueLoad pass its guard once the offer completes. Otherwise
        // the closing phase would be ignored as already started.
        t->loadAction = {};
        ServiceFade::FadeScreen(0, t->fade_out_duration, nullptr, t->fade_color);
        EnsureEventSystem();
      }(self, operation)));
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
  Info("Complete offer");
  // The offer scene was brightened, so the screen darkens again before LoadAction removes it.
  Darken(&TransitionHandler::ContinueLoad);
}

engine::RoutinePtr SimulationTransitionOffersHandler::LoadAction() {
  auto self = std::static_pointer_cast<SimulationTransitionOffersHandler>(shared_from_this());
  return engine::routine([](std::shared_ptr<SimulationTransitionOffersHandler> t) -> engine::Coroutine {
    const double start = UnscaledNow();
    // With transition_name "Pause" and target_scene "Offer", the scene "Offer" is unloaded and
    // target_scene goes back to "Pause". If the names are equal there is nothing to remove. The
    // clock started above, so the unload counts towards animation_duration.
    if (t->target_scene != t->transition_name) {
      if (auto unload = Scenes().unload_async(t->target_scene)) {
        while (!unload->is_done()) co_yield engine::next_frame();
      }
      t->target_scene = t->transition_name;
    }
    co_yield engine::routine(FinishSimulated(t, start, t->transition_name));
    t->RunScreenChanged(t->screen_changed);
  }(self));
}

}  // namespace KWO
