/*
 * Small helpers over CoroutineHandler for stopping a routine and for reacting to its end.
 */
#include "service/core/utils/coroutine_extensions.hpp"

#include "service/core/timing/coroutine_handler.hpp"

namespace KWO {

void CoroutineExtensions::Kill(const engine::RoutineHandle& routine) { CoroutineHandler::Stop(routine); }

engine::RoutineHandle CoroutineExtensions::OnComplete(const engine::RoutineHandle& routine, Action complete,
                                                      bool bindOnScene) {
  // The returned handle belongs to the watcher, not to the routine being watched.
  return CoroutineHandler::Start(engine::Yield(routine), std::move(complete), bindOnScene, false);
}

}  // namespace KWO
