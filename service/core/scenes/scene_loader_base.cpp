/*
 * Runs scene changes one at a time and keeps what they depend on: the loadables to wait for, the
 * offers that may step in and the progress handlers. The switching methods build a transition and
 * pass it to ApplyTransition, which holds it in the per-engine state until CompleteTransition
 * clears it. CheckAllOffers lets an offer redirect a change and remembers the scene first asked
 * for, and CompleteTransition can then continue to that scene. The offer list is built on first
 * use, so code that dereferences it has to go through Offers() first.
 */
#include "service/core/scenes/scene_loader_base.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/build_info.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/engine.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/event_system.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/scenes/load_resources.hpp"
#include "service/core/scenes/transition_handler.hpp"
#include "service/core/settings/awake_static.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/timing/coroutine_handler.hpp"

namespace KWO {

namespace {

SceneLoaderState& State() { return engine::Engine::current().module_state<SceneLoaderState>(); }
engine::SceneManager& Scenes() { return engine::Engine::current().scenes(); }
void Info(const std::string& message) { KWODebugExtensions::Log(KWODebug::SceneLoader, message); }

// Sorts ascending, and CheckAllOffers walks from the back, so the highest priority is asked first.
// The sort is stable: priorities 40, 10, 40 become 10, 40, 40 with the two 40s in their old order,
// so the later added one is asked before the other.
void SortByPriority(std::vector<SceneOfferPtr>& offers) {
  std::stable_sort(offers.begin(), offers.end(),
                   [](const SceneOfferPtr& a, const SceneOfferPtr& b) { return a->priority() < b->priority(); });
}

}  // namespace

std::string OfferLogName(const ISceneOffer& offer) { return offer.TypeName() + ":" + offer.OfferScene(); }

void EnsureEventSystem() { engine::ui::ensure_event_system(); }

// ---- Switching ------------------------------------------------------------

TransitionPtr SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration) {
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration));
}

TransitionPtr SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration,
                                             engine::LoadSceneMode) {
  return SwitchToScene(target_scene, fade_duration);
}

TransitionPtr SceneLoaderBase::SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                             float fade_duration, engine::LoadSceneMode) {
  // Default is resolved before the check for None, so that a None coming from the settings also
  // sets the duration to 0.
  if (transition_type == TransitionMethod::Default) transition_type = KWOSettings::settings().transition_method;
  if (transition_type == TransitionMethod::None) fade_duration = 0;
  return SwitchToScene(target_scene, fade_duration);
}

TransitionPtr SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene));
}

TransitionPtr SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                       std::move(show_ads), override_duration));
}

TransitionPtr SceneLoaderBase::SimulateTransition(const std::string& name, Action on_screen_obscured,
                                                  float override_duration) {
  return ApplyTransition(
      std::make_shared<SimulationTransitionOffersHandler>(name, std::move(on_screen_obscured), override_duration));
}

TransitionPtr SceneLoaderBase::SwithToFirstScene() { return SwitchToScene(first_scene(), -1); }

// While a transition runs, the new one is dropped and the running one is returned, so the result
// may lead to another scene than the caller asked for. The result is null when nothing runs and
// the given transition is null or not valid.
TransitionPtr SceneLoaderBase::ApplyTransition(TransitionPtr transition) {
  auto& state = State();
  if (state.transition_handler) {
    KWODebugExtensions::Error(KWODebug::SceneLoader,
                              "There is still a transition to the scene, so the next transition is impossible!");
    return state.transition_handler;
  }
  if (transition && transition->IsValid()) {
    state.transition_handler = std::move(transition);
    // Reads the name and target through the state, because the parameter was moved from on the
    // line before.
    Info(std::string("Apply ") + state.transition_handler->KindName() + ": " + state.transition_handler->target_scene);
  }
  return state.transition_handler;
}

// ---- Queries --------------------------------------------------------------

bool SceneLoaderBase::IsLoadingLevel() { return State().transition_handler != nullptr; }

std::string SceneLoaderBase::GetCurrentSceneName() { return Scenes().active().name(); }

std::string SceneLoaderBase::GetTargetSceneName() {
  const auto& running = State().transition_handler;
  return running ? running->target_scene : GetCurrentSceneName();
}

std::optional<std::string> SceneLoaderBase::GetSuspendedSceneName() { return State().suspended_scene; }

std::string SceneLoaderBase::GetPreviousSceneName() { return State().previous_scene; }

TransitionPtr SceneLoaderBase::GetTransitionHandler() { return State().transition_handler; }

// Names are compared without regard to case. The scene at build index 0 answers to "None" as well
// as to its own name.
bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
  const engine::Scene active = Scenes().active();
  return engine::text::iequals(active.name(), scene_name) ||
         (active.build_index() == 0 && engine::text::iequals(scene_name, none_scene));
}

std::string SceneLoaderBase::first_scene() { return KWOSettings::settings().first_scene_name; }

float SceneLoaderBase::transition_duration() { return KWOSettings::settings().transition_duration; }

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
  const auto& running = State().transition_handler;
  if (!running) {
    KWODebugExtensions::Error(KWODebug::SceneLoader,
                              "You can set the target scene only when switching the scene transition.");
    return;
  }
  running->target_scene = scene;
}

// ---- Events ---------------------------------------------------------------

void SceneLoaderBase::SubscribeScreenObscured(Action handler) { State().screenObscured += std::move(handler); }

void SceneLoaderBase::UnsubscribeScreenObscured(const Action& handler) { State().screenObscured -= handler; }

void SceneLoaderBase::SubscribeLoadProgress(Callback<void(float)> handler) {
  // Empty handlers are dropped here, so ChangeLoadProgress can call its entries without checking
  // them. Duplicates are kept, and each needs its own unsubscribe.
  if (handler) State().OnLoadProgressChange.push_back(std::move(handler));
}

void SceneLoaderBase::UnsubscribeLoadProgress(const Callback<void(float)>& handler) {
  auto& handlers = State().OnLoadProgressChange;
  const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
  // base() of a reverse iterator points one past its element, so it is advanced once before
  // converting. With handlers a, b, a and a search for a, the match is index 2, its base() is
  // end(), and next(last).base() is index 2 again.
  if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void SceneLoaderBase::ScreenObscured() {
  Info("Call Screen Obscured event");
  State().screenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  // A copy: a handler may unsubscribe while the value is published.
  const std::vector<Callback<void(float)>> handlers = State().OnLoadProgressChange;
  // One try covers the whole loop: when a handler throws, the ones after it miss this value, and
  // the exception is logged instead of reaching the caller.
  try {
    for (const auto& handler : handlers) handler(percent);
  } catch (const std::exception& e) {
    KWODebugExtensions::Exception(KWODebug::SceneLoader, "OnLoadProgressChange", e);
  }
}

void SceneLoaderBase::CompleteTransition() {
  // The slot is emptied first, because the SwitchToScene below ends in ApplyTransition, which
  // refuses a new transition while one is held.
  const TransitionPtr done = std::exchange(State().transition_handler, nullptr);
  if (!done) return;
  Info(std::string("Complete ") + done->KindName() + ": " + done->target_scene);
  if (done->HasPendingOfferHandBack()) {
    // The scene to continue to is the one CheckAllOffers suspended, or the first scene when none
    // is stored.
    const std::string target = State().suspended_scene.value_or(first_scene());
    Info("Complete Offer and continue load: " + target);
    SwitchToScene(target);
  }
}

// ---- Loadables ------------------------------------------------------------

void SceneLoaderBase::AddLoadable(const LoadablePtr& loadable) {
  if (!loadable || loadable->isDone()) return;
  auto& list = State().loaddable_list;
  // Duplicates are found by pointer, not by identifier, so two objects with the same identifier
  // can both be queued.
  if (std::find(list.begin(), list.end(), loadable) == list.end()) list.push_back(loadable);
}

void SceneLoaderBase::RemoveLoadable(const LoadablePtr& loadable) {
  // Removal goes by identifier, so other loadables sharing it are disposed and removed too. One
  // that is already done stays until IsResourcesAreWaiting clears the list.
  if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
  if (identifier.empty()) return;
  State().loaddable_list.remove_if([&identifier](const LoadablePtr& loadable) {
    if (!loadable || loadable->identifier() != identifier) return false;
    // An exception from Dispose is logged and the entry still leaves the list, so a failing
    // loadable can't hold up later transitions.
    try {
      loadable->Dispose();
    } catch (const std::exception& e) {
      KWODebugExtensions::Exception(KWODebug::SceneLoader, "Loadable", e);
    }
    return true;
  });
}

// More than a query: once no loadable is pending, it empties the list. While even one is pending,
// the done ones stay in the list beside it.
bool SceneLoaderBase::IsResourcesAreWaiting() {
  auto& list = State().loaddable_list;
  if (std::any_of(list.begin(), list.end(), [](const LoadablePtr& l) { return l && !l->isDone(); })) return true;
  list.clear();
  return false;
}

// Null means there is nothing to wait for, so callers must check the result before running it.
engine::RoutinePtr SceneLoaderBase::LoadResourcesAction() {
  if (!IsResourcesAreWaiting()) {
    Info("Not found waiting respurces for target scene");
    return nullptr;
  }
  return LoadResources::Create();
}

std::list<LoadablePtr>& SceneLoaderBase::Loadables() { return State().loaddable_list; }

// ---- Offers ---------------------------------------------------------------

void SceneLoaderBase::InitializeSceneOffers() {
  // The optional holds a list before the entries are created, so an offer that calls Offers() from
  // its creation gets this list instead of starting a second initialization. It stays set even
  // with no offers, so the table is not read again.
  auto& offers = State().offers_list.emplace();
  offers.reserve(4);
  for (const auto& entry : InitializeSceneOfferTable::Instance().Entries()) {
    // The try is inside the loop, so an entry that throws is logged and the remaining ones are
    // still created.
    try {
      SceneOfferPtr offer = entry.create();
      if (!offer) {
        KWODebugExtensions::Error(KWODebug::SceneLoader, "Offer " + entry.full_type_name + " are not ISceneOffer");
      } else if (!offer->IsEmpty()) {
        offers.push_back(std::move(offer));
      }
    } catch (const std::exception& e) {
      KWODebugExtensions::Exception(KWODebug::SceneLoader, "create offer", e);
    }
  }
  SortByPriority(offers);
  Info("Initialize Scene Offers count: " + std::to_string(offers.size()));
}

const std::vector<SceneOfferPtr>& SceneLoaderBase::Offers() {
  if (!State().offers_list) InitializeSceneOffers();
  return *State().offers_list;
}

void SceneLoaderBase::AddOffer(const SceneOfferPtr& offer) {
  if (!offer || offer->IsEmpty()) return;
  // Called for its side effect: it builds the list if needed, which the dereference below relies
  // on.
  Offers();
  auto& offers = *State().offers_list;
  if (ContainsOffer(offer.get())) return;
  offers.push_back(offer);
  SortByPriority(offers);
  Info("Add Scene Offer: " + OfferLogName(*offer));
}

// Doesn't build the list: before its first use the answer is false for every offer.
bool SceneLoaderBase::ContainsOffer(const ISceneOffer* offer) {
  const auto& list = State().offers_list;
  return list && std::any_of(list->begin(), list->end(), [offer](const SceneOfferPtr& o) { return o.get() == offer; });
}

void SceneLoaderBase::RemoveOffer(const SceneOfferPtr& offer) {
  auto& list = State().offers_list;
  if (!offer || !list) return;
  Info("Remove Scene Offer: " + OfferLogName(*offer));
  std::erase(*list, offer);
}

void SceneLoaderBase::RemoveOffersWhere(const std::function<bool(const ISceneOffer&)>& match) {
  Offers();
  auto& offers = *State().offers_list;
  // Goes from the back so that erasing shifts only entries already checked. With three offers,
  // erasing index 1 moves the old index 2 down, and the next one looked at is index 0.
  for (auto it = offers.size(); it-- > 0;) {
    if (!match(*offers[it])) continue;
    Info("Remove Scene Offer: " + OfferLogName(*offers[it]));
    offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(it));
  }
}

// Leaves the previous scene unchanged when the scene belongs to a registered offer, so the name
// kept is that of the scene before the offer. The list must already be built; CheckAllOffers sees
// to that.
void SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  const auto& offers = *State().offers_list;
  const bool offer_scene = std::any_of(offers.begin(), offers.end(),
                                       [&scene](const SceneOfferPtr& offer) { return offer->OfferScene() == scene; });
  if (!offer_scene) State().previous_scene = scene;
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene, std::string target_scene) {
  Offers();
  auto& state = State();
  auto& offers = *state.offers_list;
  if (offers.empty()) {
    Info("Check Scene Offers skipped, offers not found");
    state.suspended_scene.reset();
    TrySetPreviousSceneName(current_scene);
    Info("All Offers are checked and skipped");
    return OfferReply::Skipped;
  }
  Info("Check Scene Offers found: " + std::to_string(offers.size()));
  // A copy: offers add and remove themselves (and others) while asked.
  const std::vector<SceneOfferPtr> asked = offers;
  // Asks from the highest priority down and stops at the first offer that doesn't skip. Since the
  // walk is over the copy, an offer added meanwhile is not asked this time, and one removed
  // meanwhile still is.
  for (auto it = asked.rbegin(); it != asked.rend(); ++it) {
    const SceneOfferPtr& offer = *it;
    // Validity is checked right before an offer's turn, so it reflects what the offers asked
    // earlier have changed. Invalid ones leave the live list for good.
    if (!offer->IsValid()) {
      Info("Check Scene Offers removed invalid: " + OfferLogName(*offer));
      std::erase(offers, offer);
      continue;
    }
    OfferReply reply = OfferReply::Skipped;
    try {
      reply = offer->TryShow(current_scene, target_scene);
    } catch (const std::exception& e) {
      KWODebugExtensions::Exception(KWODebug::SceneLoader, "offer", e);
      // An offer that throws counts as skipped, and the next one is asked.
      continue;
    }
    if (reply == OfferReply::ShownNoAds) {
      Info("Scene Offer redirect to " + GetTargetSceneName() + ": " + OfferLogName(*offer));
      // If a switch to "Level" is redirected to "Promo", the transition now targets "Promo" while
      // "Level" is stored here for CompleteTransition to return to.
      state.suspended_scene = target_scene;
      TrySetPreviousSceneName(current_scene);
      return reply;
    }
    if (reply == OfferReply::ShowWithAds) {
      // Forgets a scene suspended by an earlier check, since this reply has none to return to;
      // otherwise a later hand-back could lead to the old one.
      state.suspended_scene.reset();
      Info("Scene Offer Shown with Ads: " + OfferLogName(*offer));
      TrySetPreviousSceneName(current_scene);
      return reply;
    }
  }
  state.suspended_scene.reset();
  TrySetPreviousSceneName(current_scene);
  Info("All Offers are checked and skipped");
  return OfferReply::Skipped;
}

// ---- Boot -----------------------------------------------------------------

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done<SceneLoaderBase>();
  if (GetCurrentSceneName() == zero_scene) {
    // The lambda discards the transition that SwithToFirstScene returns, and the plus sign turns
    // it into a plain function pointer.
    CoroutineHandler::Start(engine::end_of_frame(), Function(+[] { SwithToFirstScene(); }), false, false);
  } else if (engine::Engine::current().facts().is_editor()) {
    EnsureEventSystem();
  }
}

}  // namespace KWO
