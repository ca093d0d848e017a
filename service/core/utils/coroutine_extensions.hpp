#pragma once

#include "engine/core/routine.hpp"
#include "service/core/events/callback.hpp"

namespace KWO {

struct CoroutineExtensions {
  static void Kill(const engine::RoutineHandle& routine);
  // Calls back when the routine has ended or was stopped (on the next frame
  // for an empty handle); returns the watcher.
  static engine::RoutineHandle OnComplete(const engine::RoutineHandle& routine, Action complete,
                                          bool bindOnScene = false);
};

}  // namespace KWO
