/*
 * Hands out the event set kept as module state of the current engine.
 */
#include "service/content/rate_me/rate_me_events.hpp"

#include "engine/core/engine.hpp"

namespace RateMePlugin {

RateMeEvents& RateMeEvents::Current() { return engine::Engine::current().module_state<RateMeEvents>(); }

}  // namespace RateMePlugin
