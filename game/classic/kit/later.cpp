/*
 * Runs an action after a delay, provided its owner still lives: Later through the delayed call
 * handler, LaterUnscaled through a tween on unscaled time.
 */
#include "game/classic/kit/later.hpp"

#include <memory>
#include <utility>

#include "service/core/timing/delayed_call_handler.hpp"
#include "tween/tw.hpp"

namespace classic {

engine::RoutineHandle Later(engine::Component& owner, float seconds, std::function<void()> action) {
  // The reference is checked when the call fires, so an action may capture its owner's this
  // pointer.
  auto alive = owner.ref();
  return KWO::DelayedCallHandler::Invoke(&owner, KWO::Action([alive, action = std::move(action)] {
                                           if (alive) action();
                                         }),
                                         seconds);
}

void LaterUnscaled(engine::Component& owner, float seconds, std::function<void()> action) {
  // The tween callback holds a small inline closure: keep the action on the heap.
  auto shared = std::make_shared<std::function<void()>>(std::move(action));
  // The link ties the tween to the owner, and the check inside the callback guards the action
  // itself.
  auto alive = owner.ref();
  engine::tw::delayed_call(seconds, [alive, shared] {
    if (alive) (*shared)();
  }, true).link(alive);
}

}  // namespace classic
