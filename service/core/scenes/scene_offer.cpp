/*
 * Decides whether a scene transition is diverted to an offer's own scene, and sets the screen's
 * sleep timeout from the scene being entered. A SceneOfferBase that passes its checks in TryShow
 * replaces the loader's target scene. OnComplete then records the time and hands control back
 * through CompleteOffer, which resumes the interrupted load.
 */
#include "service/core/scenes/scene_offer.hpp"

#include <algorithm>

#include "engine/app/application_facts.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/transition_handler.hpp"

namespace KWO {

namespace {

bool Contains(const std::vector<std::string>& scenes, const std::string& scene) {
  return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

float GameTime() { return engine::Engine::current().time().time(); }

}  // namespace

std::string ISceneOffer::TypeName() const { return std::string(engine::strip_namespaces(FullTypeName())); }

// typeid on *this gives the dynamic type, so a derived offer logs its own class name without
// overriding anything.
std::string ISceneOffer::FullTypeName() const { return engine::demangled_type_name(typeid(*this)); }

InitializeSceneOfferTable& InitializeSceneOfferTable::Instance() {
  static InitializeSceneOfferTable table;
  return table;
}

void InitializeSceneOfferTable::Add(std::string full_type_name, std::function<SceneOfferPtr()> create) {
  entries_.push_back({std::move(full_type_name), std::move(create)});
}

// ---- SceneOfferBase -------------------------------------------------------

std::string SceneOfferBase::target_scene() { return SceneLoaderBase::GetTargetSceneName(); }

// Empty means the offer could never redirect: it lists no scenes, or its own scene is unnamed, the
// none scene or not loadable.
bool SceneOfferBase::IsEmpty() {
  if (ScenesList().empty()) return true;
  const std::string scene = OfferScene();
  return scene.empty() || scene == SceneLoaderBase::none_scene || !engine::Engine::current().scenes().can_load(scene);
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
  return engine::facts().internet_reachability() != engine::InternetReachability::NotReachable &&
         Contains(ScenesList(), current_scene);
}

float SceneOfferBase::Interval(const std::string&) { return default_interval; }

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
  // last_show_time starts at the lowest float, so the first check passes. After an offer completed
  // at 100 s with the default 65 s interval, the next passes only once the time exceeds 165 s.
  return GameTime() > last_show_time + Interval(current_scene);
}

OfferReply SceneOfferBase::OnShow(const std::string&) { return OfferReply::ShownNoAds; }

void SceneOfferBase::OnComplete() {
  // Stamped before the hand-back, so a check made while the load resumes already sees the new
  // interval.
  last_show_time = GameTime();
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target) {
  const std::string offer_scene = OfferScene();
  if (target == offer_scene) {
    KWODebugExtensions::Error(KWODebug::SceneLoader, "You can't call transition to " + offer_scene +
                                                         "! You must configure offer handler in CustomSettings scripts.");
    return OfferReply::Skipped;
  }
  // A transition that reloads the current scene is left alone unless allowOnSameScene is set.
  if (current_scene == offer_scene || (!allowOnSameScene && current_scene == target)) return OfferReply::Skipped;
  if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;
  // OnShow runs before the redirect, so an override that returns Skipped leaves the loader's
  // target untouched.
  const OfferReply reply = OnShow(current_scene);
  if (reply == OfferReply::Skipped) return reply;
  SceneLoaderBase::SetTargetScene(offer_scene);
  return reply;
}

// ---- SleeplessSceneBaseOffer ----------------------------------------------

void SleeplessSceneBaseOffer::SetNeverSleep(bool never) {
  engine::facts().screen().set_sleep_timeout(never ? engine::kSleepTimeoutNever : 60);
}

// Has a side effect: when the screen must never sleep, it applies that once here and reports
// empty, whatever scenes are listed.
bool SleeplessSceneBaseOffer::IsEmpty() {
  if (IsNeverSleepScreen()) {
    SetNeverSleep(true);
    return true;
  }
  return ScenesList().empty();
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (!ScenesList().empty()) return true;
  // With no scenes listed, the 60 s timeout is put back.
  SetNeverSleep(false);
  return false;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target_scene) { return Contains(ScenesList(), target_scene); }

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
  // Reloading the same scene keeps the current timeout. The reply is Skipped either way, so this
  // rule never redirects a transition.
  if (current_scene != target_scene) SetNeverSleep(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

// ---- Hand-back ------------------------------------------------------------

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
  if (const TransitionPtr running = SceneLoaderBase::GetTransitionHandler()) {
    running->CompleteOffer(offer);
    return;
  }
  // With no transition running, the load goes on to the suspended scene, or to the first scene if
  // none was suspended.
  const std::string target = SceneLoaderBase::GetSuspendedSceneName().value_or(SceneLoaderBase::first_scene());
  KWODebugExtensions::Log(KWODebug::SceneLoader, "Complete Offer and continue load: " + target);
  SceneLoaderBase::SwitchToScene(target);
}

}  // namespace KWO
