/*
 * Darkens and clears the screen by moving the alpha of one canvas group, and tells registered
 * receivers when darkening begins and when the screen is visible again. FadeScreen gets or creates
 * the agent, and FadeAction either sets the alpha at once or starts a FadeJob that moves it frame
 * by frame. The receivers and the current job live in per-engine state, with one job at a time: a
 * new fade first interrupts the old one, whose callback still runs.
 */
#include "service/core/scenes/service_fade.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/timing/coroutine_handler.hpp"

namespace KWO {

namespace {

// Compared with the sum of the squared channels, alpha included, so opaque black {0, 0, 0, 1}
// counts as a real colour and only a near-zero one selects the default.
constexpr float kZeroColorTolerance = 9.99999944e-11F;

ServiceFadeState& State() { return engine::Engine::current().module_state<ServiceFadeState>(); }

// Logs whatever the call throws and carries on, so one failing receiver does not keep the others
// from being told.
template <class Call>
void Guarded(std::string_view prefix, Call&& call) noexcept {
  try {
    call();
  } catch (const std::exception& e) {
    Utils::LogException(e, prefix);
  } catch (...) {
    engine::log_current_exception();
  }
}

bool IsZero(const engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < kZeroColorTolerance; }

// Fades into the fade's agent, made from its template when missing.
engine::Ref<ServiceFade> FadeAgent() {
  if (!ServiceFade::CheckAgent(ServiceFade::kTemplate)) return {};
  return ServiceFade::agent();
}

}  // namespace

// ---- Receivers ------------------------------------------------------------

std::list<FadeReceiverPtr>& ServiceFade::Receivers() { return State().fade_receivers; }

// Null and already registered receivers are ignored. If an Equals call throws, that pair counts as
// different and the search goes on.
void ServiceFade::AddReceiver(const FadeReceiverPtr& receiver) {
  if (!receiver) return;
  auto& receivers = Receivers();
  for (const auto& registered : receivers) {
    bool equal = false;
    Guarded("ServiceFade", [&] { equal = registered->Equals(*receiver); });
    if (equal) return;
  }
  receivers.push_back(receiver);
}

void ServiceFade::RemoveReceiver(const FadeReceiverPtr& receiver) {
  if (!receiver) return;
  auto& receivers = Receivers();
  const auto found = std::find_if(receivers.begin(), receivers.end(),
                                  [&](const FadeReceiverPtr& r) { return r->Equals(*receiver); });
  if (found != receivers.end()) receivers.erase(found);
}

void ServiceFade::TellBeganToGetDark() {
  // A copy: a receiver may register or leave while told.
  for (const auto& receiver : std::list<FadeReceiverPtr>(Receivers())) {
    Guarded("ServiceFade", [&] { receiver->OnScreenBeganToGetDark(); });
  }
}

void ServiceFade::TellFullyVisible() {
  for (const auto& receiver : std::list<FadeReceiverPtr>(Receivers())) {
    Guarded("ServiceFade", [&] { receiver->OnScreenBecameFullyVisible(); });
  }
}

// ---- Creation -------------------------------------------------------------

void ServiceFade::awake() {
  AgentObject<ServiceFade>::awake();
  // An instance that is not the registered agent stops here and collects neither children nor
  // components.
  if (!IsRegisteredAgent()) return;
  children.clear();
  for (engine::Transform* child : object().transform().children()) children.push_back(child->object().ref());
  if (auto* group = object().get_component<engine::ui::CanvasGroup>()) fade_group = group->ref_as<engine::ui::CanvasGroup>();
  if (auto* graphic = object().get_component<engine::ui::Graphic>()) {
    background = graphic->ref_as<engine::ui::Graphic>();
    default_color = graphic->color();
  }
  // The fade rests inactive; FadeAction activates it when the screen is to go dark.
  object().set_active(false);
}

void ServiceFade::Hide() {
  object().set_active(false);
  TellFullyVisible();
}

// ---- Fading ---------------------------------------------------------------

engine::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback,
                                              engine::Color color) {
  engine::Ref<ServiceFade> fade = FadeAgent();
  if (!fade) {
    // Without a fade object, receivers still hear of a change near either end, and the callback
    // runs at once so that callers waiting on it go on. A target such as 0.5 tells nobody.
    if (target_alpha > 0.99F) {
      TellBeganToGetDark();
    } else if (target_alpha < 0.1F) {
      TellFullyVisible();
    }
    if (callback) callback();
    return {};
  }
  return fade->FadeAction(target_alpha, duration, std::move(callback), color);
}

engine::RoutineHandle ServiceFade::FadeAction(float target, float duration, Action callback, engine::Color color) {
  // Comes first, so the old fade's callback has run before the colour and the active state change
  // for the new one.
  InterruptJob();
  if (background) background->set_color(IsZero(color) ? default_color : color);
  if (target > 0.9F) {
    TellBeganToGetDark();
    object().set_active(true);
  }
  if (duration > 0) {
    auto job = std::make_shared<FadeJob>(fade_group, target, duration, std::move(callback));
    // Stored before the start, so that a job which ends inside Start can clear the entry. The
    // comparison below then fails and the caller gets an empty handle.
    State().fadeJob = job;
    engine::RoutineHandle handle = CoroutineHandler::Start(job);
    job->job = handle;
    return State().fadeJob == job ? handle : engine::RoutineHandle();
  }
  // A zero or negative duration applies the target directly. Receivers are told by Hide before the
  // callback runs, the same order as at the end of a FadeJob.
  if (fade_group) fade_group->alpha = target;
  if (target < 0.01F) Hide();
  if (callback) callback();
  return {};
}

void ServiceFade::InterruptJob() {
  auto& state = State();
  // The job is taken out of the state before its callback runs, so a callback that starts another
  // fade does not interrupt this job again.
  const std::shared_ptr<FadeJob> job = std::exchange(state.fadeJob, nullptr);
  if (!job) return;
  KWODebugExtensions::Warning(KWODebug::SceneLoader,
                              "ServieFade ► The current dimming operation is interrupted to start a new one.");
  job->multiplier = 0;
  CoroutineHandler::Stop(job->job);
  // The callback runs although the target alpha was not reached, since callers may depend on it to
  // continue.
  if (Action callback = std::exchange(job->callback, nullptr)) Guarded("Service Fade Callback", callback);
}

// Changes the alpha only: the object's active state stays as it is and no receiver is told.
void ServiceFade::SetAlpha(float alpha) {
  InterruptJob();
  if (engine::Ref<ServiceFade> fade = agent(); fade && fade->fade_group) fade->fade_group->alpha = alpha;
}

void ServiceFade::SetChildrenActive(bool active) {
  engine::Ref<ServiceFade> fade = agent();
  if (!fade) return;
  for (const auto& child : fade->children) {
    if (child) child->set_active(active);
  }
}

void ServiceFade::ShowLoadingUI() { SetChildrenActive(true); }

void ServiceFade::HideLoadingUI() { SetChildrenActive(false); }

// Opening fades to alpha 0 and closing to 1. No colour is passed, so the template's own is used.
engine::RoutineHandle ServiceFade::SceneTransition(bool open, Action callback, float fade_time) {
  return FadeScreen(open ? 0.F : 1.F, fade_time, std::move(callback));
}

// ---- FadeJob --------------------------------------------------------------

ServiceFade::FadeJob::FadeJob(engine::Ref<engine::ui::CanvasGroup> group, float target_alpha, float duration,
                              Action done)
    : target(std::move(group)), alpha(std::clamp(target_alpha, 0.F, 1.F)), callback(std::move(done)) {
  // Without a group the distance is zero, so the job finishes on its first step.
  const float current = target ? target->alpha : alpha;
  // Alpha per second: going from 0.25 to 1 in 0.5 s gives 0.75 / 0.5 = 1.5.
  multiplier = duration == 0 ? 0 : std::abs(alpha - current) / duration;
}

bool ServiceFade::FadeJob::move_next() {
  if (target && multiplier > 0 && target->alpha != alpha) {
    const float step = engine::Engine::current().time().unscaled_delta_time() * multiplier;
    const float distance = alpha - target->alpha;
    // The last step lands exactly on the target, which the exact comparisons rely on. At 0.97 with
    // a target of 1 and a step of 0.05, the distance 0.03 is smaller, so the alpha becomes 1.
    target->alpha = std::abs(distance) <= step ? alpha : target->alpha + std::copysign(step, distance);
    if (target->alpha != alpha) return true;
  }
  auto& state = State();
  // Clears only its own entry, and does so before the callback, which may start the next fade.
  if (state.fadeJob.get() == this) state.fadeJob.reset();
  job = {};
  if (alpha < 0.01F) {
    if (engine::Ref<ServiceFade> fade = agent()) fade->Hide();
  }
  // Not guarded: a failing callback is the routine host's to log.
  if (Action done = std::exchange(callback, nullptr)) done();
  return false;
}

}  // namespace KWO
