#pragma once

namespace engine {

// Registers the engine's own component types with the type registry. The app
// and every test main call it once, before any engine is created.
void register_engine_types();

}  // namespace engine
