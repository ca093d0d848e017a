#pragma once

#include "engine/core/engine.hpp"

namespace engine {

// Game code's way to the current engine's shared services. Each throws
// InvalidOperationError when no engine is running.
inline ApplicationFacts& facts() { return Engine::current().facts(); }
inline Random& random() { return Engine::current().random(); }
inline const WallClock& wall_clock() { return Engine::current().wall_clock(); }
inline const TimeZone& time_zone() { return Engine::current().time_zone(); }

}  // namespace engine
