#pragma once

#include "engine/core/routine.hpp"
#include "service/core/events/callback.hpp"

namespace KWO {

// Delayed and repeating calls on scaled or unscaled time, bound to the
// current scene unless undestroyable. Argument errors reach the caller.
// Main thread only.
struct DelayedCallHandler {
  // A time below this frame's scaled delta time queues the callback for the
  // next frame instead and gives an empty handle (which cannot be stopped and
  // outlives scene changes). The first argument is not used.
  static engine::RoutineHandle Invoke(const void* any, Action callback, float time, bool realtime = false,
                                      bool undestroyable = false);
  static engine::RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = false);
  static engine::RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable = false);
  // repeat_rate <= 0 throws an argument error naming "repeat_rate".
  static engine::RoutineHandle InvokeRepeating(const void* any, Action callback, float repeat_rate,
                                               bool realtime = false, bool undestroyable = false);
  static void StopDelayedCall(const engine::RoutineHandle& handle);
};

// An argument error that names its parameter.
class NamedArgumentError : public engine::ParameterError {
 public:
  NamedArgumentError(std::string param_name, const std::string& message)
      : ParameterError("ArgumentError", std::move(param_name), message) {}
};

}  // namespace KWO
