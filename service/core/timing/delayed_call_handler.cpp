/*
 * Turns a callback and a time into a coroutine started on CoroutineHandler and hands back its
 * handle, which StopDelayedCall accepts. The callback is checked before anything is scheduled, so
 * a null one throws to the caller and not later, when the wait ends. The entry points differ in
 * the clock they wait on and in whether the wait repeats. Only Invoke can skip the coroutine,
 * passing very short waits to NextFrameCall.
 */
#include "service/core/timing/delayed_call_handler.hpp"

#include "engine/core/engine.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO {

namespace {

void RequireCallback(const Action& callback) {
  if (!callback) throw engine::ArgumentNullError("callback", "Value cannot be null.");
}

engine::RoutineHandle StartDelay(Action callback, float delay, bool realtime, bool undestroyable, bool repeating) {
  // Start's flag is the inverse of undestroyable: true binds the routine to the current scene.
  return CoroutineHandler::Start(CoroutineHandler::DelayWait(delay, realtime, std::move(callback), repeating),
                                 !undestroyable);
}

}  // namespace

engine::RoutineHandle DelayedCallHandler::Invoke(const void*, Action callback, float time, bool realtime,
                                                 bool undestroyable) {
  RequireCallback(callback);
  // With a delta time of 0.02, a time of 0.01, zero or below goes to the queue, while exactly 0.02
  // starts a coroutine.
  if (time < engine::Engine::current().time().delta_time()) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  return StartDelay(std::move(callback), time, realtime, undestroyable, false);
}

engine::RoutineHandle DelayedCallHandler::DelayedCall(Action callback, float t, bool undestroyable) {
  RequireCallback(callback);
  return StartDelay(std::move(callback), t, true, undestroyable, false);
}

engine::RoutineHandle DelayedCallHandler::DelayedCallScaled(Action callback, float t, bool undestroyable) {
  RequireCallback(callback);
  return StartDelay(std::move(callback), t, false, undestroyable, false);
}

engine::RoutineHandle DelayedCallHandler::InvokeRepeating(const void*, Action callback, float repeat_rate,
                                                          bool realtime, bool undestroyable) {
  RequireCallback(callback);
  // Unlike Invoke, a repeating call has no next-frame path, so zero and negative rates are refused
  // before scheduling.
  if (repeat_rate <= 0) throw NamedArgumentError("repeat_rate", "cannot be zero");
  return StartDelay(std::move(callback), repeat_rate, realtime, undestroyable, true);
}

void DelayedCallHandler::StopDelayedCall(const engine::RoutineHandle& handle) { CoroutineHandler::Stop(handle); }

}  // namespace KWO
