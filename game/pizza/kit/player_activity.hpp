#pragma once

#include "engine/core/event.hpp"

namespace Game::Scripts::Vorlo {

// Tools report here that the child is doing something; listeners restart
// their idle timers. The event lives in the engine's module state, so
// subscribers unsubscribe themselves.
namespace PlayerActivity {

engine::Event<>& PlayerActive();
// Raises PlayerActive when it has subscribers.
void OnPlayerActive();

}  // namespace PlayerActivity

}  // namespace Game::Scripts::Vorlo
