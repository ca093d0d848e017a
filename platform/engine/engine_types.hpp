#pragma once

namespace engine {

// Registers the component types of every engine module (each module's own
// registration function) with the type and field registries. The app
// and every test main call it once, before any engine is created.
void register_engine_types();

}  // namespace engine
